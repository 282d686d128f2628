/*
 * Stores the host's view factory and creates views with it, falling back to a 750 x 1334 headless
 * view when it is unset or returns null.
 */
#include "engine/core/View.h"

namespace engine {

namespace {
ViewFactory& installedFactory() {
  static ViewFactory factory;
  return factory;
}
}  // namespace

void setViewFactory(ViewFactory factory) {
  installedFactory() = std::move(factory);
}

std::unique_ptr<View> createView(const std::string& title) {
  if (installedFactory()) {
    if (auto view = installedFactory()(title))
      return view;
  }
  return std::make_unique<HeadlessView>(title, Size{750, 1334});
}

}  // namespace engine
