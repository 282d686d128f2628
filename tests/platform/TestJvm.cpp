#include "tests/platform/TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine::test {

namespace {

std::string& vmMessages() {
  static std::string messages;
  return messages;
}

// The VM prints its own warnings, -Xcheck:jni's among them, through this hook.
jint JNICALL collectMessage(FILE*, const char* format, va_list args) {
  char buffer[1024];
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  vmMessages() += buffer;
  return length;
}

}  // namespace

std::string TestJvm::takeMessages() {
  std::string messages;
  messages.swap(vmMessages());
  return messages;
}

TestJvm::TestJvm(const std::string& classPath) {
  std::string classPathOption = "-Djava.class.path=" + classPath;
  // -Xcheck:jni turns a call made with an exception pending into a fatal error; -Xrs keeps
  // the VM's hands off the signals the test process uses.
  std::vector<JavaVMOption> options = {
      {classPathOption.data(), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>("-Xss2m"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collectMessage)},
  };
  JavaVMInitArgs arguments{};
  arguments.version = JNI_VERSION_1_8;
  arguments.nOptions = static_cast<jint>(options.size());
  arguments.options = options.data();
  arguments.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  const jint status = JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env), &arguments);
  if (status != JNI_OK) {
    vm_ = nullptr;
    error_ = "JNI_CreateJavaVM failed with " + std::to_string(status);
  }
}

TestJvm::~TestJvm() {
  if (vm_ != nullptr) {
    vm_->DestroyJavaVM();
  }
}

}  // namespace engine::test
