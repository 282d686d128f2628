/*
 * Checks the sprite sheets against the frame names that the game uses, and the sheet metadata
 * against the images. SheetTest runs once per sheet from expectedSheets(), while the AllSheets
 * tests compare the sheets with each other. Both kinds read through loadedSheets(), which loads on
 * first use and keeps the result for the rest of the process. A sheet that fails to load is absent
 * from that map, so SheetTest reports it and the AllSheets loops pass over it. RectTextTest checks
 * parseRect on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/resources/ResourceNames.h"
#include "tests/resources/RgbaImage.h"
#include "tests/resources/SheetPlist.h"

namespace resource_checks {
namespace {

struct LoadedSheet {
  SheetPlist plist;
  RgbaImage image;
};

// Every sheet is read once for all tests of this file.
const std::map<std::string, LoadedSheet>& loadedSheets() {
  // The static is initialised on the first call only, so a load failure is reported inside
  // whichever test calls first.
  static const std::map<std::string, LoadedSheet> sheets = [] {
    std::map<std::string, LoadedSheet> out;
    for (const SheetContents& expected : expectedSheets()) {
      std::string error;
      auto plist = readSheetPlist(resourcePath("res/" + expected.name + ".plist"), error);
      // Both loads run and share error, so when both fail the image's reason replaces the plist's.
      auto image = loadRgbaImage(resourcePath("res/" + expected.name + ".png"), error);
      if (plist && image) {
        out[expected.name] = LoadedSheet{*plist, *image};
      } else {
        ADD_FAILURE() << error;
      }
    }
    return out;
  }();
  return sheets;
}

class SheetTest : public ::testing::TestWithParam<SheetContents> {
 protected:
  const LoadedSheet& sheet() {
    auto it = loadedSheets().find(GetParam().name);
    if (it == loadedSheets().end()) {
      // Static so that the returned reference stays valid. ADD_FAILURE does not stop the test,
      // which goes on with this empty sheet: its frame loops do nothing, and its name lookups fail
      // as well.
      static const LoadedSheet none;
      ADD_FAILURE() << "sheet " << GetParam().name << " did not load";
      return none;
    }
    return it->second;
  }
};

TEST_P(SheetTest, HoldsEveryFrameTheGameNames) {
  const SheetPlist& plist = sheet().plist;
  for (const std::string& frame : GetParam().frames) {
    EXPECT_TRUE(plist.frames.count(frame)) << frame << " is missing from " << GetParam().name;
  }
}

TEST_P(SheetTest, MetadataNamesItsOwnImageAndSize) {
  const LoadedSheet& s = sheet();
  EXPECT_EQ(s.plist.format, 2);
  EXPECT_EQ(s.plist.textureFileName, GetParam().name + ".png");
  EXPECT_EQ(s.plist.width, s.image.width);
  EXPECT_EQ(s.plist.height, s.image.height);
}

TEST_P(SheetTest, FramesLieInsideTheImageAndDoNotOverlap) {
  const LoadedSheet& s = sheet();
  // Frames seen so far. Comparing each new frame with these tests every pair once.
  std::vector<std::pair<std::string, PixelRect>> placed;
  for (const auto& [name, f] : s.plist.frames) {
    const PixelRect& r = f.frame;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= s.image.width &&
                r.y + r.h <= s.image.height)
        << name << " lies outside " << GetParam().name << ".png";
    for (const auto& [otherName, o] : placed) {
      // Two rectangles are apart when one ends at or before the start of the other on either axis.
      // Shared edges are allowed: x 0 with width 10 and x 10 are apart, since 10 <= 10.
      bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
      EXPECT_TRUE(apart) << name << " overlaps " << otherName;
    }
    placed.emplace_back(name, r);
  }
}

TEST_P(SheetTest, FramesAreWholeUnrotatedPictures) {
  for (const auto& [name, f] : sheet().plist.frames) {
    EXPECT_FALSE(f.rotated) << name;
    // Equal sizes mean that no transparent border was trimmed off when the frame was packed.
    EXPECT_EQ(f.sourceWidth, f.frame.w) << name;
    EXPECT_EQ(f.sourceHeight, f.frame.h) << name;
    EXPECT_EQ(f.sourceColorRect.w, f.frame.w) << name;
    EXPECT_EQ(f.sourceColorRect.h, f.frame.h) << name;
  }
}

TEST_P(SheetTest, NoFrameIsBlank) {
  const LoadedSheet& s = sheet();
  for (const auto& [name, f] : s.plist.frames) {
    // crop does not check bounds, so such a frame would read outside the pixels.
    if (f.frame.x < 0 || f.frame.y < 0 || f.frame.x + f.frame.w > s.image.width ||
        f.frame.y + f.frame.h > s.image.height) {
      continue;  // reported by the bounds test
    }
    RgbaImage picture = s.image.crop(f.frame);
    std::size_t opaque = 0;
    for (const Rgba& p : picture.pixels) {
      opaque += p.a > 128 ? 1 : 0;
    }
    // Asks for more than one pixel in twenty to be mostly opaque: a 100 by 100 frame needs 501,
    // since 500 * 20 only equals 10000.
    EXPECT_GT(opaque * 20, picture.pixels.size()) << name << " is almost empty";
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetTest, ::testing::ValuesIn(expectedSheets()),
                         [](const ::testing::TestParamInfo<SheetContents>& sheetInfo) {
                           // The sheet name becomes part of the test name, where GoogleTest
                           // accepts only letters, digits and underscores, and no duplicates.
                           return sheetInfo.param.name;
                         });

// The frame cache is global, so a name held by two sheets would make one picture replace another.
TEST(AllSheets, NoFrameNameIsInTwoSheets) {
  std::map<std::string, std::string> owner;
  for (const auto& [sheetName, s] : loadedSheets()) {
    for (const auto& [frame, f] : s.plist.frames) {
      // emplace leaves an existing entry alone, so it->second still names the first sheet that
      // held the frame.
      auto [it, fresh] = owner.emplace(frame, sheetName);
      EXPECT_TRUE(fresh) << frame << " is in both " << it->second << " and " << sheetName;
    }
  }
}

// Starts from the names the game expects, not from what the sheets hold, so it also catches a
// frame that is missing from its own sheet but present in another.
TEST(AllSheets, EveryNamedFrameIsInItsOwnSheetOnly) {
  for (const SheetContents& expected : expectedSheets()) {
    for (const std::string& frame : expected.frames) {
      for (const auto& [sheetName, s] : loadedSheets()) {
        if (sheetName != expected.name) {
          EXPECT_FALSE(s.plist.frames.count(frame))
              << frame << " belongs in " << expected.name << " but is also in " << sheetName;
        }
      }
    }
  }
}

// rect is compared only when valid is true, so the refused texts leave it empty.
struct RectCase {
  const char* text;
  bool valid;
  PixelRect rect;
};

class RectTextTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTextTest, ReadsOnlyWellFormedRects) {
  auto r = parseRect(GetParam().text);
  // Checks for refusal as well as success, and stops the test on a mismatch before the numbers are
  // compared.
  ASSERT_EQ(r.has_value(), GetParam().valid);
  if (r) {
    EXPECT_EQ(r->x, GetParam().rect.x);
    EXPECT_EQ(r->y, GetParam().rect.y);
    EXPECT_EQ(r->w, GetParam().rect.w);
    EXPECT_EQ(r->h, GetParam().rect.h);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, RectTextTest,
                         ::testing::Values(RectCase{"{{0,0},{750,930}}", true, {0, 0, 750, 930}},
                                           RectCase{"{{12,34},{5,6}}", true, {12, 34, 5, 6}},
                                           RectCase{"{{1,2},{3}}", false, {}},
                                           RectCase{"", false, {}},
                                           RectCase{"{{1,2},{3,4}}x", false, {}},
                                           RectCase{"{1,2,3,4}", false, {}}));

}  // namespace
}  // namespace resource_checks
