#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "shared/scenario/AppDriver.h"

namespace scenario {

// The fifteen languages of the strings files, as device language codes.
const std::vector<std::string>& gameLanguages();

// One screen or panel of the game and how to reach it from a fresh launch over an empty
// settings store.
struct ScreenVisit {
  std::string name;  // file-name friendly
  // The host's answers and anything else of the launch; may be empty.
  std::function<void(LaunchOptions&)> configure;
  // What earlier runs left in the store; may be empty.
  std::function<void(engine::SettingsStore&)> prepare;
  // Drives the launched application to the screen and lets its animations settle; false
  // when the screen could not be reached.
  std::function<bool(AppDriver&)> reach;
};

const std::vector<ScreenVisit>& screenTour();

// Launches a fresh application on a screen of frameSize pixels for the visit and drives it
// there; null when that fails.
std::unique_ptr<AppDriver> visit(const ScreenVisit& screen, const std::string& settingsFile,
                                 const std::string& language, engine::Size frameSize = {750, 1334});

// The application the tour and the scenarios run.
std::unique_ptr<engine::Application> makeGame();

}  // namespace scenario
