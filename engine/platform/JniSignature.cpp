/*
 * Sorts a signature by its parameter list and then by the exact text after it, so "(Z)V" leaves
 * "V" and gives Void.
 */
#include "engine/platform/JniSignature.h"

namespace engine {

std::optional<JniSignature::Returns> JniSignature::returns(std::string_view signature) {
  std::string_view result;
  if (signature.starts_with("()")) {
    result = signature.substr(2);
  } else if (signature.starts_with("(Z)")) {
    result = signature.substr(3);
  } else {
    return std::nullopt;
  }
  if (result == "Z") {
    return Returns::Boolean;
  }
  if (result == "Ljava/lang/String;") {
    return Returns::String;
  }
  if (result == "V") {
    return Returns::Void;
  }
  return std::nullopt;
}

bool JniSignature::takesBoolean(std::string_view signature) {
  return signature.starts_with("(Z)");
}

// An unsupported signature makes returns() empty, which equals no kind, so it never fits.
bool JniSignature::fits(std::string_view signature, Returns kind, bool hasArgument) {
  return returns(signature) == kind && takesBoolean(signature) == hasArgument;
}

}  // namespace engine
