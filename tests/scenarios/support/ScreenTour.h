#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/scenarios/support/AppDriver.h"

namespace scenario {

// The fifteen languages of the strings files, as device language codes.
const std::vector<std::string>& gameLanguages();

// One screen or panel of the game and how to reach it from a fresh launch.
struct ScreenVisit {
  std::string name;  // file-name friendly
  // Drives a launched application to the screen and lets its animations settle; false when
  // the screen could not be reached.
  std::function<bool(AppDriver&)> reach;
};

// Every screen and panel, each reached from a fresh launch over an empty settings store.
const std::vector<ScreenVisit>& screenTour();

// The application the tour and the scenarios run.
std::unique_ptr<engine::Application> makeGame();

}  // namespace scenario
