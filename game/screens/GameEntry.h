#pragma once

#include <memory>

#include "engine/core/Application.h"

// The start-up entry: the platform's glue calls it once, when the library is loaded, and keeps
// the application it returns for the rest of the process.
std::unique_ptr<engine::Application> createGameApplication();
