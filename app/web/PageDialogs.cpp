#include "app/web/PageDialogs.h"

#include "app/web/WebPage.h"

namespace zelmo::web {

// The browser names the buttons itself (OK and Cancel): OK stands for yes.
bool PageDialogs::ask(const std::string& title, const std::string& message,
                      const std::string& /*yes*/, const std::string& /*no*/) {
  return page::confirm(title + "\n\n" + message);
}

void PageDialogs::tell(const std::string& title, const std::string& message,
                       const std::string& /*ok*/) {
  page::alert(title + "\n\n" + message);
}

}  // namespace zelmo::web
