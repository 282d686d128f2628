#pragma once

#include "engine/core/Application.h"

#include <memory>

namespace zelmo::desktop {

// The application the desktop program runs.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace zelmo::desktop
