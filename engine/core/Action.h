#pragma once

#include <limits>

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. Run it with Node::runAction; the stage's action
// phase advances it by each frame's dt. An action runs on one node at a time.
//
// Timing: an action finishes on the first frame whose accumulated time reaches its duration
// (within a micro-second, so 15 frames of 0.02 s end a 0.3 s action). Time left over in that
// frame passes on to the next action of a sequence, so zero-length actions such as CallBack
// run in the same frame as the end of the action before them.
class Action : public Ref {
 public:
  // Binds the action to its target and resets its progress. Composites call it again to restart.
  virtual void start(Node* target);
  // Advances by dt seconds; returns the part of dt not used (after the action finished).
  virtual double advance(double dt) = 0;
  // Ends the action where it is; it does nothing more.
  virtual void stop();
  // Seconds until done; infinity for endless actions.
  virtual double duration() const = 0;
  // Seconds left until done, from where the action stands.
  virtual double timeLeft() const { return isDone() ? 0 : duration(); }
  // How long the action can go on advancing without anything being seen: no call-back runs
  // and, on a shown node, what the node draws stays as it is. 0 when the next step may
  // already show something; infinity when it never will (a turn of a hidden node, a delay).
  // A host may sleep that long, as long as it then gives the stage every step of the time.
  virtual double quietTime(bool shown) const;
  // The same for the action as it stands right after start(), for composites that look ahead.
  virtual double freshQuietTime(bool /*shown*/) const { return 0; }

  bool isDone() const { return done_; }
  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

  static constexpr double kTimeTolerance = 1e-6;
  static constexpr double kNever = std::numeric_limits<double>::infinity();

 protected:
  Action() = default;
  ~Action() override = default;
  void finish() { done_ = true; }

  // Non-owning: the runner holds the target while the action runs.
  Node* target_ = nullptr;

 private:
  bool done_ = false;
  int tag_ = -1;
};

// An action of fixed length driven by its progress 0..1.
class TimedAction : public Action {
 public:
  void start(Node* target) override;
  double advance(double dt) override;
  double duration() const override { return duration_; }
  double timeLeft() const override;

 protected:
  explicit TimedAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
  virtual void update(double progress) = 0;
  double elapsed() const { return elapsed_; }
  // The quiet time of an action that only changes how its target looks.
  double lookQuietTime(bool shown) const;

 private:
  double duration_;
  double elapsed_ = 0;
};

}  // namespace engine
