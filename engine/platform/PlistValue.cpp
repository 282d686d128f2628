/*
 * Holds one property-list value as a kind tag plus one member per possible payload, of which only
 * the one matching the tag counts. The constructors here set both together, and the readers test
 * the tag before using a payload, so asking for the wrong kind yields a fallback or an empty
 * result.
 */
#include "engine/platform/PlistValue.h"

#include <utility>

namespace engine {

PlistValue::PlistValue(bool value) : kind_(Kind::Boolean), boolean_(value) {}

PlistValue::PlistValue(int value) : kind_(Kind::Integer), integer_(value) {}

PlistValue::PlistValue(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}

PlistValue::PlistValue(double value) : kind_(Kind::Real), real_(value) {}

PlistValue::PlistValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}

// Without this overload a string literal would turn into a bool, since pointer to bool is a
// built-in conversion and beats the one to std::string. A null pointer gives an empty string.
PlistValue::PlistValue(const char* value) : kind_(Kind::String), string_(value ? value : "") {}

PlistValue::PlistValue(Array value) : kind_(Kind::Array), array_(std::move(value)) {}

PlistValue::PlistValue(Dictionary value) : kind_(Kind::Dictionary), dictionary_(std::move(value)) {}

bool PlistValue::asBool(bool fallback) const {
  return kind_ == Kind::Boolean ? boolean_ : fallback;
}

std::int64_t PlistValue::asInteger(std::int64_t fallback) const {
  if (kind_ == Kind::Integer) {
    return integer_;
  }
  // Out-of-range reals would make the cast undefined.
  if (kind_ == Kind::Real && real_ > -9.2e18 && real_ < 9.2e18) {
    // Truncates toward zero: -2.7 gives -2. NaN fails both comparisons above and so ends in the
    // fallback.
    return static_cast<std::int64_t>(real_);
  }
  return fallback;
}

double PlistValue::asReal(double fallback) const {
  if (kind_ == Kind::Real) {
    return real_;
  }
  if (kind_ == Kind::Integer) {
    return static_cast<double>(integer_);
  }
  return fallback;
}

const std::string& PlistValue::asString() const {
  static const std::string empty;
  return kind_ == Kind::String ? string_ : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
  static const Array empty;
  return kind_ == Kind::Array ? array_ : empty;
}

const PlistValue::Dictionary& PlistValue::asDictionary() const {
  static const Dictionary empty;
  return kind_ == Kind::Dictionary ? dictionary_ : empty;
}

const PlistValue* PlistValue::find(std::string_view key) const {
  if (kind_ != Kind::Dictionary) {
    return nullptr;
  }
  // The map compares std::string keys only, so the view is copied for the lookup.
  const auto it = dictionary_.find(std::string(key));
  return it == dictionary_.end() ? nullptr : &it->second;
}

// Kinds must match first: integer 1 and real 1.0 differ here, although asReal() gives 1.0 for
// both.
bool PlistValue::operator==(const PlistValue& other) const {
  if (kind_ != other.kind_) {
    return false;
  }
  switch (kind_) {
    case Kind::None:
      return true;
    case Kind::Boolean:
      return boolean_ == other.boolean_;
    case Kind::Integer:
      return integer_ == other.integer_;
    case Kind::Real:
      // NaN differs from itself, so the second half makes two NaN values equal; containers holding
      // them can then compare equal too.
      return real_ == other.real_ || (real_ != real_ && other.real_ != other.real_);
    case Kind::String:
      return string_ == other.string_;
    case Kind::Array:
      return array_ == other.array_;
    case Kind::Dictionary:
      return dictionary_ == other.dictionary_;
  }
  return false;
}

}  // namespace engine
