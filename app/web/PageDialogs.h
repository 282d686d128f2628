#pragma once

#include "app/desktop/HostDialogs.h"

namespace zelmo::web {

// The host's questions and notes as the browser's own dialogs, which phones show natively.
class PageDialogs : public desktop::HostDialogs {
 public:
  bool ask(const std::string& title, const std::string& message, const std::string& yes,
           const std::string& no) override;
  void tell(const std::string& title, const std::string& message, const std::string& ok) override;
};

}  // namespace zelmo::web
