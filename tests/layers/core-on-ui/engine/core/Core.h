#pragma once

#include "engine/ui/Menu.h"
