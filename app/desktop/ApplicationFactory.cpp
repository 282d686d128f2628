#include "app/desktop/ApplicationFactory.h"

#include "app/desktop/DemoApplication.h"

namespace zelmo::desktop {

// The demo stands in until the game's own application delegate exists; then this line
// makes that one instead.
std::unique_ptr<engine::Application> makeApplication() {
  return std::make_unique<DemoApplication>();
}

}  // namespace zelmo::desktop
