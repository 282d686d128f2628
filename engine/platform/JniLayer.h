#pragma once

#include <optional>
#include <string>

namespace engine {

// A static Java method: class "com/example/Host", name, and JNI signature "(Z)V".
struct JniMethod {
  std::string className;
  std::string name;
  std::string signature;
};

enum class JniStatus {
  Ok,
  NotFound,      // no such class, or no such method with that signature
  BadSignature,  // the signature does not fit the call (return kind, or an argument other than one
                 // boolean)
  Failed,        // the method threw, or there is no Java environment
};

template <typename T>
struct JniResult {
  JniStatus status = JniStatus::NotFound;
  T value{};

  bool ok() const { return status == JniStatus::Ok; }
};

// Calls static methods of a host by name and signature. Methods take nothing or one boolean
// ("()Z", "(Z)V") and return a boolean, a string or nothing; anything else is BadSignature.
// Each call looks the method up afresh and drops its class reference before it returns.
class JniLayer {
 public:
  virtual ~JniLayer() = default;

  virtual bool hasMethod(const JniMethod& method) = 0;
  // value is false unless status is Ok.
  virtual JniResult<bool> callBoolean(const JniMethod& method,
                                      std::optional<bool> argument = {}) = 0;
  // UTF-8; empty unless status is Ok, and for a null Java string.
  virtual JniResult<std::string> callString(const JniMethod& method,
                                            std::optional<bool> argument = {}) = 0;
  virtual JniStatus callVoid(const JniMethod& method, std::optional<bool> argument = {}) = 0;
};

}  // namespace engine
