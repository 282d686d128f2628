// The include lines are written as the layer check must still read them.
// clang-format off
#pragma once

	 #	include "game/data/A.h"
#/* a comment */include /* another */ "game/data/B.h"
#inc\
lude "game/data/C.h"
#include_next <game/data/D.h>
#include "../data/E.h"
