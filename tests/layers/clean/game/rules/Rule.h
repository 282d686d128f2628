#pragma once

#include <vector>

#include "game/rules/Other.h"
