#pragma once

// Replaces the running scene with a new match scene at once, without transition; the board
// decides on its own whether it continues the stored match. False, with a log line, when no
// match scene could be made (the running scene stays).
bool startMatch();
