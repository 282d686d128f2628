#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/View.h"

namespace engine {

class AudioEngine;
class Files;
class ImageDecoder;
class JniLayer;
class SettingsStore;
class TextEngine;

// The one record of the process-wide services that a host provides. The host fills it before
// launch (the desktop program in main(), a test through HeadlessEngine) and keeps every
// backend alive while it is installed: the record does not own them.
//
// An empty entry has a fallback: settings and files fall back on the standard ones (the
// settings file in DataDir::path(), the resources beside the program), the others on nothing
// (no sound, host methods not found, no image loads, labels measure zero, a headless view).
struct Backends {
  SettingsStore* settings = nullptr;
  Files* files = nullptr;
  AudioEngine* audio = nullptr;
  JniLayer* jni = nullptr;
  ImageDecoder* imageDecoder = nullptr;
  TextEngine* textEngine = nullptr;
  ViewFactory viewFactory;
};

// Replaces the whole record; returns the one it replaced.
Backends installBackends(Backends backends);
const Backends& installedBackends();
// Changes some entries and keeps the others: changeBackends([&](Backends& b) { b.audio = &a; }).
void changeBackends(const std::function<void(Backends&)>& change);

// Each service through the record, with its fallback.
SettingsStore& settingsStore();
Files& files();
AudioEngine* audioEngine();
JniLayer* jniLayer();
ImageDecoder* imageDecoder();
TextEngine* textEngine();
// A view from the installed factory; a headless 750 x 1334 view without one.
std::unique_ptr<View> createView(const std::string& title);

}  // namespace engine
