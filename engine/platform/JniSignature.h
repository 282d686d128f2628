#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The few JNI signatures the JNI layer can call.
class JniSignature {
 public:
  enum class Returns { Boolean, String, Void };

  // What the signature returns, if it takes nothing or a single boolean and returns one of the
  // three.
  static std::optional<Returns> returns(std::string_view signature);
  static bool takesBoolean(std::string_view signature);

  // The signature returns `kind`, and takes a boolean exactly when an argument is given.
  static bool fits(std::string_view signature, Returns kind, bool hasArgument);
};

}  // namespace engine
