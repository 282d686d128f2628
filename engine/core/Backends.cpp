/*
 * Keeps the installed services in one static record and reads it afresh on each lookup, so a
 * change takes effect at the next call. References obtained earlier still point to the old
 * service.
 */
#include "engine/core/Backends.h"

#include "engine/platform/DataDir.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

namespace {

Backends& record() {
  static Backends installed;
  return installed;
}

}  // namespace

Backends installBackends(Backends backends) {
  // The old record is moved out before it is overwritten, so a caller can put it back by
  // installing the returned value.
  Backends previous = std::move(record());
  record() = std::move(backends);
  return previous;
}

const Backends& installedBackends() {
  return record();
}

void changeBackends(const std::function<void(Backends&)>& change) {
  change(record());
}

SettingsStore& settingsStore() {
  if (record().settings)
    return *record().settings;
  // Built on the first call that finds no installed store, then kept; DataDir::path() is not asked
  // again.
  static SettingsStore standard(DataDir::path() + "settings.xml");
  return standard;
}

Files& files() {
  if (record().files)
    return *record().files;
  static Files standard = Files::forProgram();
  return standard;
}

AudioEngine* audioEngine() {
  return record().audio;
}

JniLayer* jniLayer() {
  return record().jni;
}

ImageDecoder* imageDecoder() {
  return record().imageDecoder;
}

TextEngine* textEngine() {
  return record().textEngine;
}

std::unique_ptr<View> createView(const std::string& title) {
  if (record().viewFactory) {
    // A factory may return null, and the headless view then takes its place.
    if (auto view = record().viewFactory(title))
      return view;
  }
  return std::make_unique<HeadlessView>(title, Size{750, 1334});
}

}  // namespace engine
