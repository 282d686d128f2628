// Bad bytes under a resource's name, read by the real SDL readers: each gives its fallback (no
// picture, no sound, the system font) with one log line, and never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/backends/sdl/audio/SdlMixerAudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/HeadlessEngine.h"
#include "tests/platform/LogCapture.h"

namespace engine::sdl {
namespace {

// The first bytes of a PNG file: its signature and the start of its header.
const std::string kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 24);
// Holds no zero byte, so the literal's own end gives the length; kPngStart contains zeros and has
// to state its length.
const std::string kGarbage = "this is not what the name says \x01\x02\x03\xff\xfe";

enum class Reader { Image, Sound, Font };

// One row of the table at the end. The name becomes part of the test's name, so it must be made of
// letters and digits, and the file is a path relative to the test folder.
struct BadFileCase {
  const char* name;
  const char* file;
  // A std::string rather than a C string, because the bytes may include zeros.
  std::string bytes;
  Reader reader;
};

class BadResourceTest : public ::testing::TestWithParam<BadFileCase> {
 protected:
  // The dummy driver lets the sound cases run on a machine without a sound device. The last
  // argument, 0, leaves a driver alone that the environment already names.
  BadResourceTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Points resource lookup at the folder write() fills, so "bgs/cut.png" resolves to the bad
    // file and not to a real one.
    headless_.files().setSearchPaths({headless_.folder().string()});
    headless_.setImageDecoder(&decoder_);
    headless_.setTextEngine(&text_);
  }

  void write(const std::string& name, const std::string& bytes) {
    const auto path = headless_.folder() / name;
    // An output stream does not create folders, so "bgs" or "sounds" must exist before the file is
    // opened.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a reader opens it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  test::HeadlessEngine headless_;
  SdlImageDecoder decoder_;
  SdlTextEngine text_;
};

TEST_P(BadResourceTest, GivesTheFallbackWithOneLogLine) {
  const BadFileCase& c = GetParam();
  write(c.file, c.bytes);
  test::LogCapture log;
  switch (c.reader) {
    case Reader::Image:
      EXPECT_EQ(Sprite::fromFile(c.file), nullptr) << "no sprite of a picture that is not there";
      // The failed load must not leave an entry under this name in the cache either.
      EXPECT_EQ(TextureCache::instance().find(c.file), nullptr);
      break;
    case Reader::Sound: {
      // Created after the capture has begun, so a warning while it starts up would also count
      // towards the total below.
      SdlMixerAudioEngine audio(headless_.files());
      EXPECT_EQ(audio.play(c.file, false, 1.0f), AudioEngine::kInvalidId);
      audio.shutDown();
      break;
    }
    case Reader::Font: {
      // Both labels use the same text and size, so equal dimensions show that the bad font was
      // replaced by the system one.
      Label* inBadFont = Label::create("Zelmo", files().fullPath(c.file), 32);
      Label* inSystemFont = Label::create("Zelmo", "", 32);
      ASSERT_NE(inBadFont, nullptr);
      // Keeps the comparison below from passing merely because both labels are empty.
      EXPECT_GT(inSystemFont->contentSize().width, 0);
      EXPECT_EQ(inBadFont->contentSize(), inSystemFont->contentSize()) << "the system font";
      break;
    }
  }
  // Drained before counting, so lines logged while pooled objects are released are included.
  AutoreleasePool::instance().drain();
  const auto warnings = std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
    // A match at position 0 means the line starts with the prefix; lines of other levels are not
    // counted.
    return line.rfind("W/", 0) == 0 || line.rfind("E/", 0) == 0;
  });
  // Zero would mean the failure went unreported, and two that it was reported twice; the captured
  // lines are printed on a mismatch.
  EXPECT_EQ(warnings, 1) << ::testing::PrintToString(log.lines);
}

// The lambda replaces the numeric suffix with the row's name, giving for example
// Files/BadResourceTest.GivesTheFallbackWithOneLogLine/TruncatedImage.
INSTANTIATE_TEST_SUITE_P(
    Files, BadResourceTest,
    ::testing::Values(BadFileCase{"TruncatedImage", "bgs/cut.png", kPngStart, Reader::Image},
                      BadFileCase{"GarbageImage", "bgs/garbage.png", kGarbage, Reader::Image},
                      BadFileCase{"EmptyImage", "bgs/empty.png", "", Reader::Image},
                      BadFileCase{"GarbageSound", "sounds/garbage.mp3", kGarbage, Reader::Sound},
                      BadFileCase{"GarbageWave", "sounds/garbage.wav", kGarbage, Reader::Sound},
                      BadFileCase{"GarbageFont", "fonts/garbage.ttf", kGarbage, Reader::Font}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::sdl
