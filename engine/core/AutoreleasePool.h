#pragma once

#include <vector>

namespace engine {

class Ref;

// One process-wide pool. The stage drains it at the end of every step(); tests without a
// stage drain it themselves. Objects autoreleased while draining are released in the same drain.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();

  void add(Ref* object);
  void drain();
  bool contains(const Ref* object) const;
  std::size_t size() const { return pending_.size(); }

 private:
  AutoreleasePool() = default;
  ~AutoreleasePool();

  std::vector<Ref*> pending_;
};

}  // namespace engine
