#pragma once

#include <string>

namespace zelmo::desktop {

// The desktop's modal dialogs; each returns when the player has answered.
class HostDialogs {
 public:
  virtual ~HostDialogs() = default;
  // A question with two buttons; true when the player chose `yes`. Closing it is `no`.
  virtual bool ask(const std::string& title, const std::string& message, const std::string& yes,
                   const std::string& no) = 0;
  // A note with one button, ok.
  virtual void tell(const std::string& title, const std::string& message,
                    const std::string& ok) = 0;
};

}  // namespace zelmo::desktop
