#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

#include "engine/platform/JniLayer.h"
#include "engine/platform/JniSignature.h"

namespace engine {

// The JNI layer without Java: a host fills a table of C++ functions under class, name and
// signature, and calls find them there. The argument is empty for "()" signatures.
class NativeJniTable : public JniLayer {
 public:
  using BooleanFunction = std::function<bool(std::optional<bool> argument)>;
  using StringFunction = std::function<std::string(std::optional<bool> argument)>;
  using VoidFunction = std::function<void(std::optional<bool> argument)>;

  // False (and nothing added) when the signature does not return that kind or is not callable.
  // A second entry under the same method replaces the first.
  bool addBoolean(const JniMethod& method, BooleanFunction function);
  bool addString(const JniMethod& method, StringFunction function);
  bool addVoid(const JniMethod& method, VoidFunction function);
  void remove(const JniMethod& method);

  bool hasMethod(const JniMethod& method) override;
  JniResult<bool> callBoolean(const JniMethod& method, std::optional<bool> argument = {}) override;
  JniResult<std::string> callString(const JniMethod& method,
                                    std::optional<bool> argument = {}) override;
  JniStatus callVoid(const JniMethod& method, std::optional<bool> argument = {}) override;

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  using Function = std::variant<BooleanFunction, StringFunction, VoidFunction>;

  static Key keyOf(const JniMethod& method);
  bool add(const JniMethod& method, Function function);
  // The entry, or nullptr with status NotFound or BadSignature.
  const Function* lookUp(const JniMethod& method, std::optional<bool> argument,
                         JniSignature::Returns kind, JniStatus& status) const;

  std::map<Key, Function> functions_;
};

}  // namespace engine
