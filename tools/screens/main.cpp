// zelmo-screens [--size WxH] OUTDIR [NAME...]: draws every screen and panel of the game
// offscreen on a screen of WxH pixels (750 x 1334 unless given) in each of the fifteen
// languages and writes one contact sheet per screen, OUTDIR/NAME.png. The full-size frames
// are kept in OUTDIR/frames/, each with the places of its captions beside it
// (NAME_LANG.captions). Needs no display.
//
// zelmo-screens --contrast OUTDIR...: reads those frames back and the contrast of every
// caption against what is around its letters; fails when one is below 4.5:1.
#include "app/desktop/DesktopOptions.h"
#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/testing/TempDir.h"
#include "engine/text/Utf8.h"
#include "shared/scenario/ScreenTour.h"
#include "tools/screens/CaptionContrast.h"
#include "tools/screens/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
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
  if (!engine::sdl::renderStageToPng(engine::Stage::instance(), path))
    return {};
  const std::string captions = (frames / (visit.name + "_" + language + ".captions")).string();
  if (!screens::writeCaptions(screens::shownCaptions(engine::Stage::instance()), captions))
    std::fprintf(stderr, "zelmo-screens: cannot write %s\n", captions.c_str());
  return path;
}

constexpr double kLeastContrast = 4.5;

// Every caption of every frame under the folders; false when one reads below the least
// contrast or cannot be read at all. Prints the lowest of each screen, and every failure.
bool checkContrast(const std::vector<std::string>& folders) {
  struct Lowest {
    double contrast = 100;
    std::string where;
  };
  std::map<std::string, Lowest> lowest;  // by screen
  int captions = 0;
  int hidden = 0;
  bool ok = true;
  for (const std::string& folder : folders) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/frames", error))
      if (entry.path().extension() == ".captions")
        files.push_back(entry.path());
    if (error || files.empty()) {
      std::fprintf(stderr, "zelmo-screens: no captions in %s/frames\n", folder.c_str());
      ok = false;
      continue;
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      std::filesystem::path png = file;
      png.replace_extension(".png");
      const auto boxes = screens::readCaptions(file.string());
      const auto frame = screens::readPng(png.string());
      if (!boxes || !frame) {
        std::fprintf(stderr, "zelmo-screens: cannot read %s\n", png.string().c_str());
        ok = false;
        continue;
      }
      const std::string stem = file.stem().string();
      const std::string screen = stem.substr(0, stem.rfind('_'));
      for (const screens::CaptionBox& box : *boxes) {
        ++captions;
        const screens::CaptionReading reading = screens::readCaption(*frame, box);
        // Drawn over whole (the seat captions under a toast): nothing of it is seen.
        if (reading.fillPixels == 0) {
          ++hidden;
          continue;
        }
        const std::string where = folder + " " + stem + " \"" + box.text + "\"";
        Lowest& low = lowest[screen];
        if (reading.contrast < low.contrast)
          low = {reading.contrast, where};
        if (reading.contrast < kLeastContrast) {
          ok = false;
          std::printf("LOW %.2f:1 %s (letters %d,%d,%d against %d,%d,%d, %d fill pixels)\n",
                      reading.contrast, where.c_str(), box.color.r, box.color.g, box.color.b,
                      reading.around.r, reading.around.g, reading.around.b, reading.fillPixels);
        }
      }
    }
  }
  for (const auto& [screen, low] : lowest)
    std::printf("%-18s lowest %.2f:1 %s\n", screen.c_str(), low.contrast, low.where.c_str());
  std::printf("%d captions (%d covered by others), %s\n", captions, hidden,
              ok ? "all at 4.5:1 or more" : "some below 4.5:1");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "--contrast") {
    if (arguments.size() < 2) {
      std::fputs("usage: zelmo-screens --contrast OUTDIR...\n", stderr);
      return 2;
    }
    engine::Log::setDebugEnabled(false);
    return checkContrast({arguments.begin() + 1, arguments.end()}) ? 0 : 1;
  }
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
