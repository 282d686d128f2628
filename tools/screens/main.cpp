// zelmo-screens [--size WxH] OUTDIR [NAME...]: draws every screen and panel of the game
// offscreen on a screen of WxH pixels (750 x 1334 unless given) in each of the fifteen
// languages and writes one contact sheet per screen, OUTDIR/NAME.png. The full-size frames
// are kept in OUTDIR/frames/. Needs no display.
#include "app/desktop/DesktopOptions.h"
#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/testing/TempDir.h"
#include "engine/text/Utf8.h"
#include "shared/scenario/ScreenTour.h"
#include "tools/screens/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

bool wanted(const std::string& name, const std::vector<std::string>& only) {
  return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

// One frame of one screen in one language; empty when it could not be drawn.
std::string drawFrame(const scenario::ScreenVisit& visit, const std::string& language,
                      engine::Size frameSize, const std::filesystem::path& frames) {
  engine::test::TempDir store(std::filesystem::temp_directory_path(), "zelmo-screens");
  const std::unique_ptr<scenario::AppDriver> app =
      scenario::visit(visit, store.file("settings.xml"), language, frameSize);
  if (!app) {
    std::fprintf(stderr, "zelmo-screens: %s in %s could not be reached\n", visit.name.c_str(),
                 language.c_str());
    return {};
  }
  const std::string path = (frames / (visit.name + "_" + language + ".png")).string();
  return engine::sdl::renderStageToPng(engine::Stage::instance(), path) ? path : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::Size frameSize{750, 1334};
  if (arguments.size() >= 2 && arguments[0] == "--size") {
    const std::optional<engine::Size> size = zelmo::desktop::parseFrameSize(arguments[1]);
    if (!size) {
      std::fputs("zelmo-screens: --size wants WIDTHxHEIGHT, each 16 to 8192\n", stderr);
      return 2;
    }
    frameSize = *size;
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.empty() || arguments[0].rfind("--", 0) == 0) {
    std::fputs("usage: zelmo-screens [--size WIDTHxHEIGHT] OUTDIR [SCREEN...]\n", stderr);
    return 2;
  }
  // The sheets load the frames back by absolute path: relative ones would be looked up among
  // the resources.
  const std::filesystem::path out = std::filesystem::absolute(arguments[0]);
  const std::vector<std::string> only(arguments.begin() + 1, arguments.end());
  const std::filesystem::path frames = out / "frames";
  std::error_code error;
  std::filesystem::create_directories(frames, error);
  if (error) {
    std::fprintf(stderr, "zelmo-screens: cannot make %s\n",
                 engine::escapeUnprintable(frames.string()).c_str());
    return 1;
  }
  engine::Log::setDebugEnabled(false);
  // Each visit's headless engine puts back the record it found when it ends, so the contact
  // sheets need SDL's decoder and text engine in that record, not only in the visits.
  engine::sdl::installBackendServices();
  int failures = 0;
  for (const scenario::ScreenVisit& visit : scenario::screenTour()) {
    if (!wanted(visit.name, only))
      continue;
    std::vector<screens::SheetTile> tiles;
    for (const std::string& language : scenario::gameLanguages()) {
      const std::string frame = drawFrame(visit, language, frameSize, frames);
      failures += frame.empty() ? 1 : 0;
      if (!frame.empty())
        tiles.push_back({language, frame});
    }
    const std::string sheet = (out / (visit.name + ".png")).string();
    if (!screens::writeContactSheet(visit.name, frameSize, tiles, sheet))
      ++failures;
    else
      std::printf("%s\n", sheet.c_str());
  }
  return failures == 0 ? 0 : 1;
}
