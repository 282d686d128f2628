/*
 * Picks the data folder from an override and environment variables, where an empty value counts as
 * unset. The choice is made afresh on each path() call, so a later override takes effect at once.
 * Folders are not created here.
 */
#include "engine/platform/DataDir.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

std::string& overrideValue() {
  static std::string value;
  return value;
}

// Needs a non-empty folder, since it reads the last character; its callers check first. "/data"
// becomes "/data/", and "/data/" stays.
std::string withSlash(std::string folder) {
  if (folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

bool isSet(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

std::string DataDir::resolve(const std::string& overridePath, const Environment& environment) {
  if (!overridePath.empty()) {
    return withSlash(overridePath);
  }
  if (const char* dir = environment("ZELMO_DATA_DIR"); isSet(dir)) {
    return withSlash(dir);
  }
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  if (const char* xdg = environment("XDG_DATA_HOME"); isSet(xdg) && xdg[0] == '/') {
    return withSlash(xdg) + "zelmo/";
  }
  if (const char* home = environment("HOME"); isSet(home)) {
    return withSlash(home) + ".local/share/zelmo/";
  }
  return "./";
}

std::string DataDir::path() {
  return resolve(overrideValue(), [](const char* name) { return std::getenv(name); });
}

void DataDir::setOverride(std::string overridePath) {
  overrideValue() = std::move(overridePath);
}

}  // namespace engine
