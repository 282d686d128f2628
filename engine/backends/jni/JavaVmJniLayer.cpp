/*
 * Calls static Java methods through JNI and reports the outcome as a JniStatus. Each typed call
 * first checks the method's signature, then gets an environment for the current thread, and
 * withMethod looks up the class and method, runs the call and turns a pending exception into a
 * status. Nothing is cached, so each call repeats the lookup. Threads attached here are remembered
 * in a thread-local object that detaches them at their end.
 */
#include "engine/backends/jni/JavaVmJniLayer.h"

#include "engine/backends/jni/LocalRef.h"
#include "engine/platform/JniSignature.h"
#include "engine/platform/Log.h"
#include "engine/text/Utf16.h"

namespace engine {

namespace {

constexpr const char* kTag = "JNI";

// A lookup that fails leaves a Java exception pending; it must be cleared before any other call.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionClear();
  return true;
}

// Looks the method up and runs call(env, class, method id) on it; the class reference is
// dropped before this returns.
template <typename Call>
JniStatus withMethod(JNIEnv* env, const JniMethod& method, Call call) {
  // No environment means there is no VM, or the thread could not be attached.
  if (env == nullptr) {
    return JniStatus::Failed;
  }
  LocalRef<jclass> cls(env, env->FindClass(method.className.c_str()));
  if (!cls) {
    clearException(env);
    return JniStatus::NotFound;
  }
  const jmethodID id =
      env->GetStaticMethodID(cls.get(), method.name.c_str(), method.signature.c_str());
  if (id == nullptr) {
    clearException(env);
    return JniStatus::NotFound;
  }
  call(env, cls.get(), id);
  // One check here covers everything the callback did, so callbacks may simply return with an
  // exception still pending.
  if (clearException(env)) {
    Log::error(kTag, "%s.%s threw", method.className.c_str(), method.name.c_str());
    return JniStatus::Failed;
  }
  return JniStatus::Ok;
}

// JNI does not check arguments against the method's signature, and a mismatch is undefined
// behaviour, so unsuitable signatures are logged and turned down before any call.
bool fits(const JniMethod& method, JniSignature::Returns kind, std::optional<bool> argument) {
  if (JniSignature::fits(method.signature, kind, argument.has_value())) {
    return true;
  }
  Log::error(kTag, "%s.%s %s does not fit this call", method.className.c_str(), method.name.c_str(),
             method.signature.c_str());
  return false;
}

// Argument arrays rather than varargs: a boolean passed through "..." is easy to get wrong.
jvalue argumentOf(std::optional<bool> argument) {
  // Without an argument this is still a valid false value. The call arrays then hold one entry
  // that JNI does not read, as it takes the number of arguments from the method's signature.
  jvalue value{};
  value.z = argument.value_or(false) ? JNI_TRUE : JNI_FALSE;
  return value;
}

// A thread this layer attached is detached when it ends: a VM cannot shut down while a thread
// is still attached (it waits for it), and Android aborts when an attached thread exits.
class ThreadAttachment {
 public:
  ThreadAttachment() = default;
  ThreadAttachment(const ThreadAttachment&) = delete;
  ThreadAttachment& operator=(const ThreadAttachment&) = delete;
  ~ThreadAttachment() {
    if (vm_ != nullptr) {
      vm_->DetachCurrentThread();
    }
  }

  // To be called only after this layer attached the thread itself; a thread attached by other code
  // must not be detached here.
  void attachedTo(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

// One per thread, so its destructor runs on the very thread that DetachCurrentThread has to act
// on.
thread_local ThreadAttachment threadAttachment;

}  // namespace

JavaVmJniLayer::JavaVmJniLayer(JavaVM* vm) : vm_(vm) {}

// Returns the current thread's JNIEnv, or null on failure. An environment is valid only on its own
// thread, so it is fetched for each call and not stored.
JNIEnv* JavaVmJniLayer::environment() {
  if (vm_ == nullptr) {
    return nullptr;
  }
  void* env = nullptr;
  const jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
  // Happens once for a thread: after attaching, GetEnv succeeds and this branch is skipped.
  if (status == JNI_EDETACHED) {
    JNIEnv* attached = nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
      Log::error(kTag, "cannot attach this thread to the Java VM");
      return nullptr;
    }
    threadAttachment.attachedTo(vm_);
    return attached;
  }
  // Any other status, such as an unsupported JNI version, gives null, which withMethod reports as
  // Failed.
  return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Does the lookup with a call that does nothing, so Ok means that class, name and signature were
// all found. An unavailable environment also gives false.
bool JavaVmJniLayer::hasMethod(const JniMethod& method) {
  return withMethod(environment(), method, [](JNIEnv*, jclass, jmethodID) {}) == JniStatus::Ok;
}

JniResult<bool> JavaVmJniLayer::callBoolean(const JniMethod& method, std::optional<bool> argument) {
  JniResult<bool> result;
  if (!fits(method, JniSignature::Returns::Boolean, argument)) {
    result.status = JniStatus::BadSignature;
    return result;
  }
  const jvalue arguments[] = {argumentOf(argument)};
  jboolean value = JNI_FALSE;
  result.status = withMethod(environment(), method, [&](JNIEnv* env, jclass cls, jmethodID id) {
    value = env->CallStaticBooleanMethodA(cls, id, arguments);
  });
  // Stays false unless the call succeeded, so a value returned alongside an exception is not
  // passed on.
  result.value = result.ok() && value == JNI_TRUE;
  return result;
}

JniResult<std::string> JavaVmJniLayer::callString(const JniMethod& method,
                                                  std::optional<bool> argument) {
  JniResult<std::string> result;
  if (!fits(method, JniSignature::Returns::String, argument)) {
    result.status = JniStatus::BadSignature;
    return result;
  }
  const jvalue arguments[] = {argumentOf(argument)};
  std::string text;
  result.status = withMethod(environment(), method, [&](JNIEnv* env, jclass cls, jmethodID id) {
    LocalRef<jstring> string(
        env, static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, arguments)));
    // A Java null without an exception ends as Ok with an empty text; with an exception,
    // withMethod makes it Failed. Further string calls are not allowed while an exception is
    // pending.
    if (!string || env->ExceptionCheck()) {
      return;
    }
    // Counts UTF-16 units, not characters. It is needed because the array from GetStringChars is
    // not guaranteed to end in a zero.
    const jsize length = env->GetStringLength(string.get());
    const jchar* chars = env->GetStringChars(string.get(), nullptr);
    // Null means the VM ran out of memory and left an exception pending, which withMethod clears
    // and reports.
    if (chars == nullptr) {
      return;
    }
    text = utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
    // Must follow the conversion, as chars is invalid from here on; skipping it would leak the
    // copy or keep the string pinned.
    env->ReleaseStringChars(string.get(), chars);
  });
  if (result.ok()) {
    result.value = std::move(text);
  }
  return result;
}

JniStatus JavaVmJniLayer::callVoid(const JniMethod& method, std::optional<bool> argument) {
  if (!fits(method, JniSignature::Returns::Void, argument)) {
    return JniStatus::BadSignature;
  }
  const jvalue arguments[] = {argumentOf(argument)};
  return withMethod(environment(), method, [&](JNIEnv* env, jclass cls, jmethodID id) {
    env->CallStaticVoidMethodA(cls, id, arguments);
  });
}

}  // namespace engine
