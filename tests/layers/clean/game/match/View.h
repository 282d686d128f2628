#pragma once

#include "engine/core/Node.h"
#include "game/rules/Rule.h"
