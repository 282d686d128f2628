// SpriteFrameCache::addSheet on any plist text, with a fake image decoder: a sheet is taken
// whole or not at all, and no frame ever reaches outside its texture.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Backends.h"
#include "engine/core/ImageDecoder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Plist.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace engine;

// Sizes by file name; the image files themselves are empty.
const std::map<std::string, Size> kImageSizes = {{"sheet.png", {256, 128}},
                                                 {"atlas.png", {64, 32}}};

// Looks a size up by the bare file name, whatever folder the path has, and never opens the file. A
// name not in kImageSizes gives no size.
class FakeImageDecoder : public ImageDecoder {
 public:
  std::optional<Size> pixelSize(const std::string& fullPath) override {
    const auto found = kImageSizes.find(std::filesystem::path(fullPath).filename().string());
    if (found == kImageSizes.end())
      return std::nullopt;
    return found->second;
  }
};

// Runs its body once, through the initializer of a static, so calling it for every input costs
// only a check after the first. It must come before the first addSheet, which needs both the
// search path and the fake decoder.
void setUp() {
  static const bool done = [] {
    for (const auto& [name, size] : kImageSizes)
      std::ofstream(fuzz::scratch().file(name)) << "";
    // The second sheet is the same file under another name: one write per input serves both.
    std::ofstream(fuzz::scratch().file("sheet.plist")) << "";
    // The link holds only because writeFile truncates and rewrites the file in place. Replacing
    // the file by a rename would leave again.plist with the old bytes.
    std::filesystem::create_hard_link(fuzz::scratch().file("sheet.plist"),
                                      fuzz::scratch().file("again.plist"));
    files().setSearchPaths({fuzz::scratch().path().string()});
    // The backends keep only a pointer to the decoder, so it is static and outlives this lambda.
    static FakeImageDecoder decoder;
    changeBackends([](Backends& backends) { backends.imageDecoder = &decoder; });
    return true;
  }();
  (void)done;
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before
// addSheet reads it.
void writeFile(const std::string& name, std::string_view contents) {
  std::ofstream(fuzz::scratch().file(name), std::ios::binary | std::ios::trunc) << contents;
}

// The slack widens the texture on all four sides: with 0.01, a right edge of 256.01 still passes
// on a 256 wide texture. A negative size fails whatever the slack, and so does NaN, since every
// comparison with it is false.
bool inside(Rect region, Size texture, float slack = 0) {
  return region.origin.x >= -slack && region.origin.y >= -slack && region.size.width >= 0 &&
         region.size.height >= 0 && region.maxX() <= texture.width + slack &&
         region.maxY() <= texture.height + slack;
}

std::string fileNameOf(const Texture* texture) {
  return std::filesystem::path(texture->fullPath()).filename().string();
}

// Every frame of the sheet is in the cache, from the expected texture, inside it.
void checkFrames(const std::set<std::string>& names, const std::string& textureName) {
  // A name outside the map makes at() throw, so a sheet that was read with an unknown image ends
  // the run too.
  const Size textureSize = kImageSizes.at(textureName);
  for (const std::string& name : names) {
    const SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    fuzz::check(frame != nullptr, "every frame of a read sheet is there");
    fuzz::check(frame->texture() != nullptr, "a frame has a texture");
    fuzz::check(fileNameOf(frame->texture()) == textureName,
                "a frame belongs to its sheet's texture");
    fuzz::check(frame->texture()->pixelSize() == textureSize, "a texture has its image's size");
    const Rect rect = frame->rect();
    // rect() gives the size of the upright frame, so a rotated one of 30 by 10 covers 10 by 30 in
    // the texture.
    const Rect occupied =
        frame->isRotated() ? Rect{rect.origin, {rect.size.height, rect.size.width}} : rect;
    fuzz::check(inside(occupied, textureSize), "a frame lies inside its texture");
    // The region is computed in floats; allow their rounding, not a pixel more.
    fuzz::check(inside(frame->textureRegion(), textureSize, 0.01f),
                "a frame's texture region lies inside its texture");
    fuzz::check(frame->originalSize().width >= 0 && frame->originalSize().height >= 0,
                "an original size is not negative");
  }
}

// Parses the text apart from the cache, to give the names the cache is measured against. A root
// without "frames" gives an empty set.
std::set<std::string> frameNamesOf(std::string_view text) {
  std::set<std::string> names;
  const PlistValue root = Plist::parse(text, "fuzz");
  if (const PlistValue* frames = root.find("frames")) {
    for (const auto& [name, entry] : frames->asDictionary())
      names.insert(name);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUp();
  const std::string_view text = fuzz::textOf(data, size);
  auto& cache = SpriteFrameCache::instance();
  writeFile("sheet.plist", text);
  const std::set<std::string> names = frameNamesOf(text);

  const bool read = cache.addSheet("sheet.plist");
  // With the pool drained, the frames looked at below are alive because the cache holds them, not
  // because of a pending release.
  AutoreleasePool::instance().drain();
  fuzz::check(read == cache.hasSheet("sheet.plist"), "a sheet is known exactly when it was read");
  fuzz::check(cache.size() == (read ? names.size() : 0), "a sheet adds all its frames or none");
  // The plist may name either image, so the expected texture is taken from the first frame, and
  // checkFrames then holds the others to it. Without frames the default name only has to be a
  // valid key.
  const SpriteFrame* first = read && !names.empty() ? cache.find(*names.begin()) : nullptr;
  const std::string firstTexture = first ? fileNameOf(first->texture()) : "sheet.png";
  if (read)
    checkFrames(names, firstTexture);

  // The same frames over another texture take the names over; dropping the first sheet keeps them.
  const bool readAgain = cache.addSheet("again.plist", "atlas.png");
  AutoreleasePool::instance().drain();
  // This may hold even when the first read failed. Removing the unread sheet.plist must then
  // change nothing.
  if (readAgain) {
    cache.removeSheet("sheet.plist");
    fuzz::check(cache.size() == names.size(), "frames taken over by a later sheet stay");
    checkFrames(names, "atlas.png");
  } else {
    fuzz::check(!cache.hasSheet("again.plist"), "a refused sheet is not known");
    fuzz::check(cache.size() == (read ? names.size() : 0), "a refused sheet changes nothing");
    if (read)
      checkFrames(names, firstTexture);
  }
  cache.removeSheet("again.plist");
  cache.removeSheet("sheet.plist");
  fuzz::check(cache.size() == 0, "removing every sheet removes every frame");

  // Leaves the caches empty for the next input, whose size check counts from zero. The pool goes
  // last, to let go of what the removals left in it.
  cache.removeAll();
  TextureCache::instance().removeAll();
  AutoreleasePool::instance().drain();
  return 0;
}
