/*
 * Formats tagged messages and hands them to a sink, or to standard error when none is set. The
 * printf-style shorthands go through writeFormatted into Log::write, the one place that picks the
 * destination. The debug switch and the sink are process-wide state without a lock.
 */
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {

namespace {

bool debugEnabled = true;

// Built on first use, so code that logs while other static objects are being set up finds a ready
// sink.
Log::Sink& currentSink() {
  static Log::Sink sink;
  return sink;
}

void writeFormatted(LogPriority priority, const char* tag, const char* format, va_list args) {
  // Tested before formatting to save that work for dropped lines; Log::write tests again for those
  // who call it directly.
  if (priority < LogPriority::Info && !debugEnabled) {
    return;
  }
  // Holds 4095 bytes of text and the closing NUL; vsnprintf cuts what is longer.
  char buffer[4096];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  Log::write(priority, tag ? tag : "", buffer);
}

}  // namespace

std::string Log::printable(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // A plain char may be signed; a byte such as 0xc3 would then be negative and index outside
    // digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      // 0xc3 becomes \xc3: the high half is 12, 'c', and the low half is 3. A backslash in the
      // text is printable and stays single.
      shown += "\\x";
      shown += digits[byte >> 4];
      shown += digits[byte & 15];
    }
  }
  return shown;
}

char Log::priorityLetter(LogPriority priority) {
  switch (priority) {
    case LogPriority::Verbose:
      return 'V';
    case LogPriority::Debug:
      return 'D';
    case LogPriority::Info:
      return 'I';
    case LogPriority::Warn:
      return 'W';
    case LogPriority::Error:
      return 'E';
    case LogPriority::Fatal:
      return 'F';
  }
  // Reached only by a number cast to LogPriority that matches no enumerator.
  return '?';
}

std::string Log::formatLine(LogPriority priority, std::string_view tag, std::string_view message) {
  std::string line;
  // The 5 covers the letter, the '/', the two characters of ": " and the newline.
  line.reserve(tag.size() + message.size() + 5);
  line += priorityLetter(priority);
  line += '/';
  line += tag;
  line += ": ";
  line += message;
  line += '\n';
  return line;
}

void Log::write(LogPriority priority, std::string_view tag, std::string_view message) {
  if (priority < LogPriority::Info && !debugEnabled) {
    return;
  }
  // A sink gets the bare parts, without the letter, the separators or the newline.
  if (const Sink& sink = currentSink()) {
    sink(priority, tag, message);
    return;
  }
  const std::string line = formatLine(priority, tag, message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::debug(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormatted(LogPriority::Debug, tag, format, args);
  va_end(args);
}

void Log::info(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormatted(LogPriority::Info, tag, format, args);
  va_end(args);
}

void Log::warn(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormatted(LogPriority::Warn, tag, format, args);
  va_end(args);
}

void Log::error(const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  writeFormatted(LogPriority::Error, tag, format, args);
  va_end(args);
}

void Log::setDebugEnabled(bool enabled) {
  debugEnabled = enabled;
}

bool Log::isDebugEnabled() {
  return debugEnabled;
}

void Log::setSink(Sink sink) {
  currentSink() = std::move(sink);
}

}  // namespace engine
