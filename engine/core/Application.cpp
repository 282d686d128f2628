/*
 * Keeps one process-wide pointer to the current application, set and cleared by the objects' own
 * lifetimes.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
Application*& registered() {
  static Application* application = nullptr;
  return application;
}
}  // namespace

Application::Application() {
  registered() = this;
}

Application::~Application() {
  // Destroying an older application leaves a newer registration in place.
  if (registered() == this)
    registered() = nullptr;
}

Application* Application::current() {
  return registered();
}

}  // namespace engine
