#include "app/desktop/DesktopHost.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/WindowBackends.h"
#include "app/web/Announcer.h"
#include "app/web/PageDialogs.h"
#include "app/web/PageProbe.h"
#include "app/web/WebOptions.h"
#include "app/web/WebPage.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/FrameLoop.h"
#include "engine/core/Backends.h"
#include "engine/core/KeyEvent.h"
#include "engine/core/Stage.h"
#include "engine/platform/ArrivingFiles.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/StorageSync.h"
#include "game/board/GameBoard.h"
#include "game/board/MotionPace.h"
#include "game/board/SlicedChoice.h"
#include "game/framework/BaseLayer.h"
#include "game/match/GameLayer.h"
#include "game/screens/GameEntry.h"
#include "game/screens/SplashScene.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXToastManager.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The page's settings folder, on the browser's lasting storage (mounted by pre.js).
constexpr const char* kDataFolder = "/data";
constexpr const char* kResourcesFolder = "/resources";
// Notices of the page (pre.js), by their number there: the key of their text.
constexpr const char* kNoticeKeys[] = {"notice_no_storage", "notice_save_failed",
                                       "notice_update_ready"};
constexpr float kNoticeSeconds = 4.0f;

// Everything the game runs on in the page. It lives until the page goes: the browser never
// returns from main's loop.
class WebApp {
 public:
  explicit WebApp(const zelmo::desktop::DesktopOptions& options)
      : window_("Zelmo", options.frameSize, engine::sdl::RendererChoice::Accelerated,
                windowPoints(options.frameSize)),
        host_(dialogs_, [this] { quit(); }),
        backends_(window_, options.host, host_) {
    application_ = createGameApplication();
    loop_ = std::make_unique<engine::sdl::FrameLoop>(window_, *application_,
                                                     options.frameFollowsWindow
                                                         ? engine::sdl::FrameLoop::Fit::FollowWindow
                                                         : engine::sdl::FrameLoop::Fit::Letterbox);
  }

  bool start() { return window_.ok() && loop_->start(); }

  void frame() {
    takeArrivals();
    const double now = emscripten_get_now() / 1000.0;
    const double elapsed = lastFrame_ < 0 ? 1.0 / 60.0 : now - lastFrame_;
    lastFrame_ = now;
    const int slicesBefore = thinkingSlices();
    const bool running = !quitting_ && loop_->frame(engine::sdl::clampFrameTime(elapsed));
    frameWork_.add(emscripten_get_now() - now * 1000.0, thinkingSlices() != slicesBefore);
    if (!running) {
      leave();
      return;
    }
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      zelmo::web::page::firstFrameShown();
    }
    showNotices();
    const std::string told = announcer_.changed(engine::Stage::instance().runningScene());
    if (!told.empty())
      zelmo::web::page::announce(told);
  }

  // A notice of the page, shown once as a toast. The splash goes after a few seconds, and its
  // toasts with it: they wait for the next screen.
  void notice(int which) {
    if (which < 0 || which >= static_cast<int>(std::size(kNoticeKeys))) {
      engine::Log::warn("web", "the page sent an unknown notice %d", which);
      return;
    }
    if (noticed_.insert(which).second)
      pendingNotices_.push_back(kNoticeKeys[which]);
  }

  void back() { engine::Stage::instance().queueKeyReleased(engine::keys::kBack); }

  // What the frames of the last seconds cost: events, the stage's step and the drawing calls,
  // in milliseconds (the browser's own compositing aside).
  // Also, since the last reset, every frame counted: how many, how many took over 10, 16
  // and 20 ms, and the longest; once for all frames and once for those in which a computer
  // (or the hint) thought a slice of its search.
  struct Tally {
    long long frames = 0;
    long long over[3] = {};
    double worst = 0;
    void add(double value) {
      ++frames;
      const double limits[3] = {10, 16, 20};
      for (int i = 0; i < 3; ++i)
        over[i] += value > limits[i] ? 1 : 0;
      worst = value > worst ? value : worst;
    }
    std::string json() const {
      char text[128];
      std::snprintf(text, sizeof text,
                    "{\"frames\":%lld,\"over10\":%lld,\"over16\":%lld,\"over20\":%lld,"
                    "\"worstMs\":%.3f}",
                    frames, over[0], over[1], over[2], worst);
      return text;
    }
  };
  struct FrameWork {
    static constexpr int kFrames = 240;
    double ms[kFrames] = {};
    int count = 0;
    Tally all;
    Tally thinking;
    void add(double value, bool thought) {
      ms[count++ % kFrames] = value;
      all.add(value);
      if (thought)
        thinking.add(value);
    }
    void reset() {
      all = {};
      thinking = {};
    }
    std::string json() const {
      const int n = count < kFrames ? count : kFrames;
      double sum = 0;
      double most = 0;
      for (int i = 0; i < n; ++i) {
        sum += ms[i];
        most = ms[i] > most ? ms[i] : most;
      }
      char text[96];
      std::snprintf(text, sizeof text, "{\"frames\":%d,\"meanMs\":%.3f,\"maxMs\":%.3f,", n,
                    n > 0 ? sum / n : 0.0, most);
      return text + ("\"since\":" + all.json() + ",\"thinking\":" + thinking.json() + "}");
    }
  };
  const FrameWork& frameWork() const { return frameWork_; }
  void resetFrameWork() { frameWork_.reset(); }

  // A hidden tab, a locked phone or a page being closed: the match is stored and the sound
  // pauses, as when a phone's app goes to the background.
  void background() {
    if (backgrounded_)
      return;
    backgrounded_ = true;
    application_->onBackground();
    zelmo::web::page::syncStorage();
  }

  void foreground() {
    if (!backgrounded_)
      return;
    backgrounded_ = false;
    lastFrame_ = -1;
    application_->onForeground();
    if (std::exchange(musicWaits_, false))
      QXSoundEngine::getInstance()->soundsArrived();
  }

 private:
  // SDL sizes the canvas in CSS pixels and multiplies by the pixel ratio itself.
  static engine::Size windowPoints(engine::Size frame) {
    const double ratio = zelmo::web::page::pixelRatio();
    return {static_cast<float>(frame.width / ratio), static_cast<float>(frame.height / ratio)};
  }

  void quit() { quitting_ = true; }

  // The files of a package that came after the first frame; once the sounds are among them,
  // the menu's music starts (in the foreground).
  void takeArrivals() {
    const std::vector<std::string> names = zelmo::web::page::takeArrivedFiles();
    if (names.empty())
      return;
    engine::ArrivingFiles::arrived(names);
    if (std::none_of(names.begin(), names.end(),
                     [](const std::string& name) { return name.starts_with("sounds/"); }))
      return;
    if (backgrounded_)
      musicWaits_ = true;
    else
      QXSoundEngine::getInstance()->soundsArrived();
  }

  // The slices the match screen's computer and hint have thought so far: a change in a frame
  // is a frame that searched.
  static int thinkingSlices() {
    const auto* layer = dynamic_cast<GameLayer*>(
        BaseLayer::findScreenLayer(engine::Stage::instance().runningScene()));
    const GameBoard* board = layer != nullptr ? layer->getGameBoard() : nullptr;
    return board != nullptr ? board->getComputerChoice().slices() + board->getHintChoice().slices()
                            : 0;
  }

  void showNotices() {
    engine::Scene* scene = engine::Stage::instance().runningScene();
    if (pendingNotices_.empty() || scene == nullptr || dynamic_cast<SplashScene*>(scene) != nullptr)
      return;
    for (const char* key : pendingNotices_)
      QXToastManager::showToastWithPlist(key, kNoticeSeconds);
    pendingNotices_.clear();
  }

  void leave() {
    emscripten_cancel_main_loop();
    background();
    zelmo::web::page::leave();
  }

  engine::sdl::DesktopWindow window_;
  zelmo::web::PageDialogs dialogs_;
  zelmo::desktop::DesktopHost host_;
  zelmo::desktop::WindowBackends backends_;
  std::unique_ptr<engine::Application> application_;
  std::unique_ptr<engine::sdl::FrameLoop> loop_;
  double lastFrame_ = -1;
  bool firstFrameShown_ = false;
  bool backgrounded_ = false;
  bool quitting_ = false;
  bool musicWaits_ = false;
  FrameWork frameWork_;
  zelmo::web::Announcer announcer_;
  std::set<int> noticed_;
  std::vector<const char*> pendingNotices_;
};

WebApp* app = nullptr;

void runFrame() {
  if (app != nullptr)
    app->frame();
}

}  // namespace

// The page's events that do not pass through SDL (pre.js calls them).
extern "C" {
EMSCRIPTEN_KEEPALIVE void zelmo_back() {
  if (app != nullptr)
    app->back();
}
EMSCRIPTEN_KEEPALIVE void zelmo_background() {
  if (app != nullptr)
    app->background();
}
EMSCRIPTEN_KEEPALIVE void zelmo_foreground() {
  if (app != nullptr)
    app->foreground();
}
// The page has something to tell the player (pre.js's notices): once, as a toast.
EMSCRIPTEN_KEEPALIVE void zelmo_notice(int which) {
  if (app != nullptr)
    app->notice(which);
}
// The work of the last frames (WebApp::FrameWork), for the figures of scripts/web-figures.sh.
EMSCRIPTEN_KEEPALIVE const char* zelmo_frame_work() {
  static std::string described;
  described = app != nullptr ? app->frameWork().json() : "{}";
  return described.c_str();
}
// Starts the count of zelmo_frame_work's "since" afresh.
EMSCRIPTEN_KEEPALIVE void zelmo_frame_work_reset() {
  if (app != nullptr)
    app->resetFrameWork();
}
// The screen as the browser tests read it (PageProbe.h); the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* zelmo_describe_screen() {
  static std::string described;
  const float cssPerFramePixel = static_cast<float>(1.0 / zelmo::web::page::pixelRatio());
  described =
      zelmo::web::describeScreen(engine::Stage::instance().runningScene(), cssPerFramePixel);
  return described.c_str();
}
}

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const zelmo::desktop::DesktopOptions options = zelmo::web::optionsForPage(
      arguments, zelmo::web::page::canvasSize(), zelmo::web::page::pixelRatio(),
      zelmo::web::page::hasNotch(), zelmo::web::page::browserLanguage());
  engine::DataDir::setOverride(kDataFolder);
  engine::DeviceLanguage::setOverride(options.language);
  zelmo::web::page::setLanguage(options.language);
  MotionPace::setReduced(zelmo::web::page::prefersReducedMotion());
  // Wasm runs the search slower than the desktop: an Expert's 3000-node slices took a frame to
  // 29 ms in headless Chromium on a loaded machine (docs/web.md). Two thirds of it keep the
  // slices lighter and still end a whole Expert search (35 slices) within its 1.5 s at 24 frames
  // a second or more.
  SlicedChoice::setSliceShare(2.0 / 3.0);
  engine::files().setSearchPaths({kResourcesFolder});
  engine::ArrivingFiles::expect(zelmo::web::page::laterFiles());
  engine::StorageSync::setHook([] { zelmo::web::page::syncStorage(); });
  zelmo::desktop::installPlatformServices();

  static WebApp running(options);
  if (!running.start()) {
    engine::Log::error("web", "the game could not start");
    return 1;
  }
  app = &running;
  emscripten_set_main_loop(runFrame, 0, 1);
  return 0;
}
