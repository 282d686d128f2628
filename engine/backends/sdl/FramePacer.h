#pragma once

namespace engine::sdl {

// When the desktop loop runs its frames, and when it may sleep. Frames stand on a grid of one
// interval; the stage says how long it stays quiet (Stage::quietTime), and while that is more
// than a frame the loop sleeps on its events until the frame at which something is due. Then
// it gives the game the steps it slept through, so the game sees the very steps of a loop that
// never slept. The loop hands in the time; the pacer reads no clock.
class FramePacer {
 public:
  explicit FramePacer(double interval) : interval_(interval) {}

  // A frame ran at `now` outside the grid (the first, or one after the loop stood still).
  void restart(double now) { slot_ = now; }

  struct Wait {
    double until = 0;     // infinity: until an event comes
    bool sleeps = false;  // false: the plain wait for the next frame, events wait for it
  };
  // After a frame at the current slot, with the stage quiet for `quietSeconds`.
  Wait next(double now, double quietSeconds);

  struct Wake {
    int missedSteps = 0;  // steps of the sleep, given before the frame
    double frameAt = 0;   // when the frame that follows runs: its slot, now or within a frame
  };
  // The sleep ended at `now`, by an event or at its time.
  Wake wake(double now, bool byEvent);

  // The frames from the last one until the step that reaches `quietSeconds` of game time,
  // at least 1; 0 when nothing is ever due.
  static long framesUntilDue(double quietSeconds, double interval);

 private:
  double interval_;
  double slot_ = 0;
  long sleepFrames_ = 0;
};

}  // namespace engine::sdl
