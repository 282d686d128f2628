#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Priorities as the Android log numbers them, so a line reads the same on both platforms.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

// Tagged log lines: "D/tag: message" on standard error. Main thread only, like the rest of the
// engine.
class Log {
 public:
  using Sink = std::function<void(LogPriority, std::string_view tag, std::string_view message)>;

  static void write(LogPriority priority, std::string_view tag, std::string_view message);

  // printf-style shorthands; the text is cut at 4 KiB.
  static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void info(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void warn(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Verbose and debug lines are dropped while this is off (it starts on).
  static void setDebugEnabled(bool enabled);
  static bool isDebugEnabled();

  // Replaces the standard-error writer, e.g. to collect lines in a test; an empty sink restores it.
  static void setSink(Sink sink);

  // The text with each byte outside printable ASCII written as \xNN, for file names, keys and
  // values read from outside that go into a line. (Above this layer, escapeUnprintable keeps
  // well-formed UTF-8 as it is.)
  static std::string printable(std::string_view text);

  static char priorityLetter(LogPriority priority);
  static std::string formatLine(LogPriority priority, std::string_view tag,
                                std::string_view message);
};

}  // namespace engine
