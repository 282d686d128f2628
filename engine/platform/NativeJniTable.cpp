/*
 * Keeps C++ functions in a map keyed by class, name and signature, and answers host calls from it.
 * Each entry is a variant whose index tells its return kind; add() lets an entry in only if that
 * index agrees with the signature. The call methods share lookUp, which checks the call against
 * the signature before it searches, so a found entry holds the alternative the caller then takes
 * out.
 */
#include "engine/platform/NativeJniTable.h"

#include <utility>

#include "engine/platform/JniSignature.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "JNI";

// The numbers follow the order of the types in Function. The in_place_index and std::get calls
// below use the same order, so all of them must change together.
JniSignature::Returns kindOf(std::size_t variantIndex) {
  switch (variantIndex) {
    case 0:
      return JniSignature::Returns::Boolean;
    case 1:
      return JniSignature::Returns::String;
    default:
      return JniSignature::Returns::Void;
  }
}

}  // namespace

// The signature is part of the key, so "()V" and "(Z)V" under one name are two separate entries.
NativeJniTable::Key NativeJniTable::keyOf(const JniMethod& method) {
  return {method.className, method.name, method.signature};
}

bool NativeJniTable::add(const JniMethod& method, Function function) {
  // Calling an empty std::function throws, so it is refused here and cannot surface later in a
  // call.
  const bool hasFunction = std::visit([](const auto& f) { return static_cast<bool>(f); }, function);
  // addBoolean with "()V" is refused: index 0 means Boolean, but the signature returns Void. An
  // unsupported signature yields no kind at all and so differs from all three.
  if (!hasFunction || JniSignature::returns(method.signature) != kindOf(function.index())) {
    Log::error(kTag, "cannot add %s.%s %s: signature does not fit", method.className.c_str(),
               method.name.c_str(), method.signature.c_str());
    return false;
  }
  // insert or emplace would keep the old function when the key exists already.
  functions_.insert_or_assign(keyOf(method), std::move(function));
  return true;
}

bool NativeJniTable::addBoolean(const JniMethod& method, BooleanFunction function) {
  // The alternative is named by position, and kindOf reads that position back in add().
  return add(method, Function(std::in_place_index<0>, std::move(function)));
}

bool NativeJniTable::addString(const JniMethod& method, StringFunction function) {
  return add(method, Function(std::in_place_index<1>, std::move(function)));
}

bool NativeJniTable::addVoid(const JniMethod& method, VoidFunction function) {
  return add(method, Function(std::in_place_index<2>, std::move(function)));
}

void NativeJniTable::remove(const JniMethod& method) {
  functions_.erase(keyOf(method));
}

bool NativeJniTable::hasMethod(const JniMethod& method) {
  return functions_.count(keyOf(method)) != 0;
}

const NativeJniTable::Function* NativeJniTable::lookUp(const JniMethod& method,
                                                       std::optional<bool> argument,
                                                       JniSignature::Returns kind,
                                                       JniStatus& status) const {
  // This comes before the search, so an ill-fitting call reports BadSignature even when no such
  // method was added. Leaving out the argument for "(Z)V" counts as ill-fitting, and so does
  // giving one for "()V".
  if (!JniSignature::fits(method.signature, kind, argument.has_value())) {
    status = JniStatus::BadSignature;
    Log::error(kTag, "%s.%s %s does not fit this call", method.className.c_str(),
               method.name.c_str(), method.signature.c_str());
    return nullptr;
  }
  const auto it = functions_.find(keyOf(method));
  status = it == functions_.end() ? JniStatus::NotFound : JniStatus::Ok;
  // The pointer leads into the map and holds until this entry is removed; adding other entries
  // does not move it.
  return it == functions_.end() ? nullptr : &it->second;
}

JniResult<bool> NativeJniTable::callBoolean(const JniMethod& method, std::optional<bool> argument) {
  JniResult<bool> result;
  if (const Function* function =
          lookUp(method, argument, JniSignature::Returns::Boolean, result.status)) {
    // std::get cannot throw here: lookUp matched the signature with Boolean, and add() matched the
    // same signature with the stored alternative. Without an entry, value keeps its default of
    // false.
    result.value = std::get<0>(*function)(argument);
  }
  return result;
}

JniResult<std::string> NativeJniTable::callString(const JniMethod& method,
                                                  std::optional<bool> argument) {
  JniResult<std::string> result;
  if (const Function* function =
          lookUp(method, argument, JniSignature::Returns::String, result.status)) {
    result.value = std::get<1>(*function)(argument);
  }
  return result;
}

JniStatus NativeJniTable::callVoid(const JniMethod& method, std::optional<bool> argument) {
  // lookUp sets the status on every path, so this starting value is never what the caller sees.
  JniStatus status = JniStatus::NotFound;
  if (const Function* function = lookUp(method, argument, JniSignature::Returns::Void, status)) {
    std::get<2> (*function)(argument);
  }
  return status;
}

}  // namespace engine
