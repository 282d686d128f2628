#pragma once

// How long the deal and the hops take: their usual times, or a third of them for a player who
// asked the system for less motion (the browser's prefers-reduced-motion). Set by the host
// before the first match; one for the process.
class MotionPace {
 public:
  static constexpr float kReducedShare = 1.0f / 3.0f;

  static void setReduced(bool reduced);
  static bool isReduced();
  // Times the board's motions by this.
  static float share();
};
