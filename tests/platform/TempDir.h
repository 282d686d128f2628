#pragma once

// Moved to the engine's test support.
#include "engine/testing/TempDir.h"
