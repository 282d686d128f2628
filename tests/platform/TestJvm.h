#pragma once

#include <string>

#include <jni.h>

namespace engine::test {

// A Java VM for the life of the object, with classPath on its class path. A process can start
// only one VM, ever.
class TestJvm {
 public:
  explicit TestJvm(const std::string& classPath);
  TestJvm(const TestJvm&) = delete;
  TestJvm& operator=(const TestJvm&) = delete;
  ~TestJvm();

  JavaVM* vm() const { return vm_; }
  const std::string& error() const { return error_; }
  // What the VM printed since the last call, such as -Xcheck:jni warnings.
  static std::string takeMessages();

 private:
  JavaVM* vm_ = nullptr;
  std::string error_;
};

}  // namespace engine::test
