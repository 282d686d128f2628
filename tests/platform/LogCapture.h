#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::test {

// Collects log lines for the life of the object instead of writing them to standard error.
class LogCapture {
 public:
  LogCapture() {
    Log::setSink([this](LogPriority priority, std::string_view tag, std::string_view message) {
      lines.push_back(Log::formatLine(priority, tag, message));
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::setSink({}); }

  std::vector<std::string> lines;
};

}  // namespace engine::test
