#pragma once

#include "app/desktop/HostDialogs.h"

namespace zelmo::desktop {

// The host's dialogs as SDL message boxes over the game's window.
class SdlHostDialogs : public HostDialogs {
 public:
  bool ask(const std::string& title, const std::string& message, const std::string& yes,
           const std::string& no) override;
  void tell(const std::string& title, const std::string& message) override;
};

}  // namespace zelmo::desktop
