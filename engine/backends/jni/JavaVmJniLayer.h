#pragma once

#include <jni.h>

#include "engine/platform/JniLayer.h"

namespace engine {

// The JNI layer on a running Java VM (Android's, or one a test started). The VM is not owned.
// A thread that calls in is attached to the VM if it is not yet, and detached again when it
// ends; such a thread must end before the VM is destroyed.
class JavaVmJniLayer : public JniLayer {
 public:
  explicit JavaVmJniLayer(JavaVM* vm);

  bool hasMethod(const JniMethod& method) override;
  JniResult<bool> callBoolean(const JniMethod& method, std::optional<bool> argument = {}) override;
  JniResult<std::string> callString(const JniMethod& method,
                                    std::optional<bool> argument = {}) override;
  JniStatus callVoid(const JniMethod& method, std::optional<bool> argument = {}) override;

 private:
  JNIEnv* environment();

  JavaVM* vm_;
};

}  // namespace engine
