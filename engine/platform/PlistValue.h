#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of a property list: nothing, a boolean, an integer, a real, a string, an array or a
// dictionary. A plain value type; copies are deep.
class PlistValue {
 public:
  enum class Kind { None, Boolean, Integer, Real, String, Array, Dictionary };
  using Array = std::vector<PlistValue>;
  using Dictionary = std::map<std::string, PlistValue>;

  PlistValue() = default;
  PlistValue(bool value);
  PlistValue(int value);
  PlistValue(std::int64_t value);
  PlistValue(double value);
  PlistValue(std::string value);
  PlistValue(const char* value);
  PlistValue(Array value);
  PlistValue(Dictionary value);

  Kind kind() const { return kind_; }
  bool isNone() const { return kind_ == Kind::None; }
  bool isDictionary() const { return kind_ == Kind::Dictionary; }
  bool isArray() const { return kind_ == Kind::Array; }

  // Readers answer the fallback (or an empty string, array or dictionary) for another kind.
  // Integers and reals convert into each other; nothing else converts.
  bool asBool(bool fallback = false) const;
  std::int64_t asInteger(std::int64_t fallback = 0) const;
  double asReal(double fallback = 0.0) const;
  const std::string& asString() const;
  const Array& asArray() const;
  const Dictionary& asDictionary() const;

  // The entry under key of a dictionary, or nullptr (also for any other kind).
  const PlistValue* find(std::string_view key) const;

  bool operator==(const PlistValue& other) const;

 private:
  Kind kind_ = Kind::None;
  bool boolean_ = false;
  std::int64_t integer_ = 0;
  double real_ = 0.0;
  std::string string_;
  Array array_;
  Dictionary dictionary_;
};

}  // namespace engine
