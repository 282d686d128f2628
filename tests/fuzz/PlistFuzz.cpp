// Plist::parse on any bytes: never crashes, and what it reads survives format and a second parse.

#include "engine/platform/Plist.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::Plist;
  using engine::PlistValue;
  fuzz::silenceLog();
  const PlistValue value = Plist::parse(fuzz::textOf(data, size), "fuzz");
  if (value.isNone())
    return 0;

  const std::string text = Plist::format(value);
  const PlistValue again = Plist::parse(text, "fuzz-formatted");
  fuzz::check(!again.isNone(), "a formatted plist parses");
  fuzz::check(again == value, "format then parse gives the same value");
  fuzz::check(Plist::format(again) == text, "formatting is stable");
  return 0;
}
