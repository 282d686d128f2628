#pragma once

#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"

// A settings file of the test's own, in a temporary folder, that GameData reads and writes while
// the object lives, on headless backends; every singleton is dropped on both ends.
class ScratchSettings {
 public:
  explicit ScratchSettings(const std::string&) {}
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;

  engine::SettingsStore& store() { return headless_.settings(); }

 private:
  engine::test::HeadlessEngine headless_;
};
