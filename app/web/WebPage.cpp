#include "app/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

// clang-format off
EM_JS(double, zelmo_canvas_width, (), { return Module.zelmoPage.canvasSize().width; });
EM_JS(double, zelmo_canvas_height, (), { return Module.zelmoPage.canvasSize().height; });
EM_JS(double, zelmo_pixel_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, zelmo_has_notch, (), { return Module.zelmoPage.hasNotch() ? 1 : 0; });
EM_JS(char*, zelmo_browser_language, (), {
  const text = navigator.language || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// The names joined by line breaks, in memory the caller frees.
EM_JS(char*, zelmo_later_files, (), {
  const text = (Module.zelmoLaterFiles ? Module.zelmoLaterFiles() : []).join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(char*, zelmo_take_arrived, (), {
  const text = (Module.zelmoArrived || []).splice(0).join("\n");
  if (!text) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, zelmo_set_language, (const char* code), { Module.zelmoPage.setLanguage(UTF8ToString(code)); });
EM_JS(void, zelmo_announce, (const char* message), { Module.zelmoPage.announce(UTF8ToString(message)); });
EM_JS(int, zelmo_reduced_motion, (), {
  return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
EM_JS(void, zelmo_sync_storage, (), { Module.zelmoPage.syncStorage(); });
EM_JS(void, zelmo_first_frame, (), { Module.zelmoPage.firstFrameShown(); });
EM_JS(void, zelmo_leave, (), { Module.zelmoPage.leave(); });
EM_JS(int, zelmo_confirm, (const char* message), { return window.confirm(UTF8ToString(message)) ? 1 : 0; });
EM_JS(void, zelmo_alert, (const char* message), { window.alert(UTF8ToString(message)); });
// clang-format on

std::vector<std::string> lines(char* joined) {
  const std::unique_ptr<char, decltype(&std::free)> text(joined, &std::free);
  std::vector<std::string> names;
  if (!text)
    return names;
  std::istringstream in(text.get());
  for (std::string line; std::getline(in, line);) {
    if (!line.empty())
      names.push_back(line);
  }
  return names;
}

}  // namespace

namespace zelmo::web::page {

engine::Size canvasSize() {
  return {static_cast<float>(zelmo_canvas_width()), static_cast<float>(zelmo_canvas_height())};
}

double pixelRatio() {
  return zelmo_pixel_ratio();
}

bool hasNotch() {
  return zelmo_has_notch() != 0;
}

bool prefersReducedMotion() {
  return zelmo_reduced_motion() != 0;
}

std::string browserLanguage() {
  // Frees the block that the JavaScript side took with _malloc, once the string has copied it.
  const std::unique_ptr<char, decltype(&std::free)> text(zelmo_browser_language(), &std::free);
  return text ? std::string(text.get()) : std::string();
}

void setLanguage(const std::string& code) {
  zelmo_set_language(code.c_str());
}

void announce(const std::string& message) {
  zelmo_announce(message.c_str());
}

void syncStorage() {
  zelmo_sync_storage();
}

void firstFrameShown() {
  zelmo_first_frame();
}

std::vector<std::string> laterFiles() {
  return lines(zelmo_later_files());
}

std::vector<std::string> takeArrivedFiles() {
  return lines(zelmo_take_arrived());
}

void leave() {
  zelmo_leave();
}

bool confirm(const std::string& message) {
  return zelmo_confirm(message.c_str()) != 0;
}

void alert(const std::string& message) {
  zelmo_alert(message.c_str());
}

}  // namespace zelmo::web::page
