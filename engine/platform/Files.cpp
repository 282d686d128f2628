/*
 * Turns resource names into paths and reads or writes the files behind them. The read methods
 * build on each other: the dictionary reader uses the property list reader, which uses readText,
 * which asks fullPath where the file is. A name that cannot be resolved travels back up as an
 * empty path, then as no text, then as an empty value, without an exception. Writing takes a full
 * path and goes through AtomicFile, not through the search folders.
 */
#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Plist.h"

#ifndef ZELMO_INSTALLED_DATA_DIR
#define ZELMO_INSTALLED_DATA_DIR "/usr/local/share/zelmo/resources"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// With the error argument, a missing or unreadable path gives false and does not throw.
bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Compares whole path parts, so "a/../b" is caught while "a..b/c" passes.
bool climbsOut(const fs::path& name) {
  for (const fs::path& part : name) {
    if (part == "..") {
      return true;
    }
  }
  return false;
}

}  // namespace

Files::Files(std::vector<std::string> searchPaths, std::string writableDir)
    : searchPaths_(std::move(searchPaths)), writableDir_(std::move(writableDir)) {}

Files Files::forProgram() {
  std::vector<std::string> paths;
  // When the program's folder is unknown, only the built-in data folder is searched.
  if (const std::string dir = programDir(); !dir.empty()) {
    paths.push_back(dir + "/resources");
    // An installed program finds its data beside its own prefix, wherever that was moved.
    paths.push_back(dir + "/../" ZELMO_INSTALLED_DATA_RELATIVE);
  }
  paths.emplace_back(ZELMO_INSTALLED_DATA_DIR);
  // The empty writable folder makes writableDir() ask DataDir at each call, so a later override
  // there still counts.
  return Files(std::move(paths), {});
}

void Files::setSearchPaths(std::vector<std::string> searchPaths) {
  searchPaths_ = std::move(searchPaths);
}

std::string Files::writableDir() const {
  std::string folder = writableDir_.empty() ? DataDir::path() : writableDir_;
  if (folder.back() != '/') {
    folder += '/';
  }
  std::error_code error;
  fs::create_directories(folder, error);
  // A failure is only logged and the path is returned all the same; callers notice when their
  // write fails.
  if (error) {
    Log::warn("Files", "cannot create %s: %s", folder.c_str(), error.message().c_str());
  }
  return folder;
}

void Files::setWritableDir(std::string folder) {
  writableDir_ = std::move(folder);
}

std::string Files::fullPath(std::string_view name) const {
  // System calls end a name at its first NUL byte, so a name with one inside would stand for a
  // different, shorter path.
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    return {};
  }
  const fs::path wanted(name);
  // An absolute path is settled here, before the '..' and arrival checks and without the search
  // folders.
  if (wanted.is_absolute()) {
    return isRegularFile(wanted) ? wanted.string() : std::string();
  }
  if (climbsOut(wanted)) {
    // A string_view need not end in a NUL, so the length is passed along with the pointer.
    Log::warn("Files", "refusing resource name with '..': %.*s", static_cast<int>(name.size()),
              name.data());
    return {};
  }
  // The browser's copy may still be on its way; until then it is as good as missing.
  if (ArrivingFiles::pending(name)) {
    Log::warn("Files", "%.*s is asked for before it has arrived", static_cast<int>(name.size()),
              name.data());
    return {};
  }
  for (const std::string& folder : searchPaths_) {
    const fs::path candidate = fs::path(folder) / wanted;
    if (isRegularFile(candidate)) {
      return candidate.string();
    }
  }
  return {};
}

std::optional<std::string> Files::readText(std::string_view name) const {
  const std::string path = fullPath(name);
  if (path.empty()) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream contents;
  // Inserting an empty file sets the fail bit on contents, not on in, so an empty file reads as an
  // empty string and not as missing.
  contents << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return std::move(contents).str();
}

PlistValue Files::readPlist(std::string_view name) const {
  const std::optional<std::string> text = readText(name);
  if (!text) {
    Log::warn("Files", "no property list %.*s", static_cast<int>(name.size()), name.data());
    return {};
  }
  return Plist::parse(*text, name);
}

PlistValue::Dictionary Files::readPlistDictionary(std::string_view name) const {
  PlistValue value = readPlist(name);
  // None is left out because readPlist has already logged a missing file; this line is for a list
  // whose root has another type.
  if (!value.isNone() && !value.isDictionary()) {
    Log::warn("Files", "%.*s: root is not a dictionary", static_cast<int>(name.size()),
              name.data());
  }
  return value.asDictionary();
}

bool Files::writePlist(const PlistValue& value, const std::string& path) {
  return AtomicFile::write(path, Plist::format(value));
}

std::string Files::programDir() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

}  // namespace engine
