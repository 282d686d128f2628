/*
 * Finds the holes in the board artwork by flood fill and checks the artwork against the position
 * tables that the game draws from. SetUpTestSuite cuts the board out of its sheet once and fills
 * the static board, spots and avatarSize that the tests read. A load failure is kept in loadError,
 * which SetUp turns into a failure of each test before its body runs. Pixel rows count down from
 * the top while table positions count up from the bottom, so y is flipped wherever the two meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/resources/BoardLayout.h"
#include "tests/resources/ResourceNames.h"
#include "tests/resources/RgbaImage.h"
#include "tests/resources/SheetPlist.h"

namespace resource_checks {
namespace {

struct Spot {
  double x = 0;  // board points, origin bottom-left
  double y = 0;
  double radius = 0;
};

// The holes are the board picture's only dark round areas: find them without knowing where they
// should be.
std::vector<Spot> findDarkSpots(const RgbaImage& board) {
  const int w = board.width;
  const int h = board.height;
  // One entry per pixel: 0 while unvisited, otherwise the number of the dark area that the pixel
  // belongs to.
  std::vector<int> label(static_cast<std::size_t>(w) * h, 0);
  // Dark means a weighted brightness below 100: (120, 80, 50) comes to about 88.5 and counts.
  // Mostly transparent pixels are left out, whatever colour they hold.
  auto dark = [&](int x, int y) {
    const Rgba& p = board.at(x, y);
    return p.a >= 128 && 0.299 * p.r + 0.587 * p.g + 0.114 * p.b < 100.0;
  };
  std::vector<Spot> spots;
  std::vector<std::pair<int, int>> stack;
  int next = 0;
  for (int y0 = 0; y0 < h; ++y0) {
    for (int x0 = 0; x0 < w; ++x0) {
      if (label[static_cast<std::size_t>(y0) * w + x0] || !dark(x0, y0)) {
        continue;
      }
      ++next;
      double sx = 0;
      double sy = 0;
      long count = 0;
      int minX = x0, maxX = x0, minY = y0, maxY = y0;
      stack.assign(1, {x0, y0});
      // A pixel is labelled when it is pushed, not when it is popped, so that two neighbours
      // cannot both push it and count it twice.
      label[static_cast<std::size_t>(y0) * w + x0] = next;
      while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        // Half a pixel is added so that the average is taken over pixel centres: an area of the
        // single pixel 0 is centred at 0.5.
        sx += x + 0.5;
        sy += y + 0.5;
        ++count;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : around) {
          int nx = x + d[0];
          int ny = y + d[1];
          if (nx >= 0 && ny >= 0 && nx < w && ny < h &&
              !label[static_cast<std::size_t>(ny) * w + nx] && dark(nx, ny)) {
            label[static_cast<std::size_t>(ny) * w + nx] = next;
            stack.push_back({nx, ny});
          }
        }
      }
      int bw = maxX - minX + 1;
      int bh = maxY - minY + 1;
      // The count drops specks, the box limits drop large or elongated areas, and the last test
      // drops hollow ones. A filled disc covers about 0.785 of its bounding box, so one 20 pixels
      // across has some 314 of 400 and passes 0.7.
      bool round = count >= 150 && bw <= 60 && bh <= 60 && std::abs(bw - bh) <= 3 &&
                   static_cast<double>(count) > 0.7 * bw * bh;
      if (round) {
        // The radius is that of a disc with the same area: 314 pixels give about 10.
        spots.push_back({sx / count, h - sy / count, std::sqrt(count / M_PI)});
      }
    }
  }
  return spots;
}

class BoardPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    auto plist = readSheetPlist(resourcePath(res::sheet::kZelmo), error);
    auto sheet = loadRgbaImage(resourcePath(res::sheet::kZelmoImage), error);
    auto common = readSheetPlist(resourcePath(res::sheet::kCommon), error);
    if (!plist || !sheet || !common || !plist->frames.count(res::frame::kGameBoard)) {
      // An empty error here means that both plists and the image loaded, so the frame itself must
      // be absent.
      loadError = error.empty() ? "game_board.png is missing" : error;
      return;
    }
    // crop copies the pixels as they lie in the sheet, so this relies on the frame being stored
    // unrotated.
    board = sheet->crop(plist->frames[res::frame::kGameBoard].frame);
    spots = findDarkSpots(board);
    for (const std::string& colour : kSeatColours) {
      for (const char* kind : {"player_", "computer_"}) {
        auto it = common->frames.find(std::string(kind) + colour + ".png");
        if (it != common->frames.end()) {
          // Keeps the longest side of the avatar frames found. It stays 0 when there are none,
          // which the avatar test refuses, since a size of 0 would cover nothing.
          avatarSize = std::max({avatarSize, it->second.frame.w, it->second.frame.h});
        }
      }
    }
  }

  void SetUp() override {
    if (!loadError.empty()) {
      FAIL() << loadError;
    }
  }

  static inline std::string loadError;
  static inline RgbaImage board;
  static inline std::vector<Spot> spots;
  static inline int avatarSize = 0;
};

TEST_F(BoardPictureTest, FitsTheDesignWidth) {
  EXPECT_LE(board.width, 750);
  EXPECT_GE(board.width, 700);
  EXPECT_LE(board.height, 1334);
}

TEST_F(BoardPictureTest, HasExactlyOneHoleAtEveryGridPosition) {
  EXPECT_EQ(spots.size(), std::size(kHoleCells));
  // Marks spots already matched, so that one spot cannot stand for two cells. Together with the
  // equal counts this makes the match one to one.
  std::vector<bool> used(spots.size(), false);
  for (const HolePosition& hole : holePositions()) {
    int found = -1;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      if (std::hypot(spots[i].x - hole.x, spots[i].y - hole.y) <= 2.0) {
        EXPECT_EQ(found, -1) << "two holes near (" << hole.gridX << ", " << hole.gridY << ")";
        found = static_cast<int>(i);
      }
    }
    // Must be fatal: found is used as an index below.
    ASSERT_NE(found, -1) << "no hole within 2 points of (" << hole.x << ", " << hole.y
                         << ") for cell (" << hole.gridX << ", " << hole.gridY << ")";
    EXPECT_FALSE(used[found]);
    used[found] = true;
  }
}

TEST_F(BoardPictureTest, SeatAvatarsCoverNoHole) {
  ASSERT_GT(avatarSize, 0);
  double holeRadius = 0;
  for (const Spot& s : spots) {
    holeRadius = std::max(holeRadius, s.radius);
  }
  for (int seat = 0; seat < 6; ++seat) {
    double ax = board.width * kBoardAvatarRatios[seat][0];
    double ay = board.height * kBoardAvatarRatios[seat][1];
    EXPECT_GE(ax - avatarSize / 2.0, -2.0) << "seat " << seat;
    EXPECT_LE(ax + avatarSize / 2.0, board.width + 2.0) << "seat " << seat;
    EXPECT_GE(ay - avatarSize / 2.0, -2.0) << "seat " << seat;
    EXPECT_LE(ay + avatarSize / 2.0, board.height + 2.0) << "seat " << seat;
    for (const HolePosition& hole : holePositions()) {
      // Treats the avatar as a circle of diameter avatarSize, which keeps clear of a hole when the
      // centres are at least the two radii apart. The largest hole radius stands for all holes.
      EXPECT_GE(std::hypot(hole.x - ax, hole.y - ay), avatarSize / 2.0 + holeRadius)
          << "seat " << seat << "'s avatar covers hole (" << hole.gridX << ", " << hole.gridY
          << ")";
    }
  }
}

// Hue in degrees from 0 up to 360, with 0 also returned for greys, which have none. (100, 0, 200)
// peaks in blue: 100 / 200 + 4 is 4.5, times 60 is 270. (200, 100, 110) gives -6, which wraps to
// 354.
double hueOf(double r, double g, double b) {
  double mx = std::max({r, g, b});
  double mn = std::min({r, g, b});
  if (mx - mn < 1e-6) {
    return 0;
  }
  double h = mx == r   ? std::fmod((g - b) / (mx - mn), 6.0)
             : mx == g ? (b - r) / (mx - mn) + 2
                       : (r - g) / (mx - mn) + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

TEST_F(BoardPictureTest, EachHomeCornerIsTintedInItsSeatsColour) {
  // Hues of red, yellow, orange, green, purple and blue.
  const double seatHues[6] = {2, 48, 24, 120, 270, 210};
  for (int seat = 0; seat < 6; ++seat) {
    double sx = 0;
    double sy = 0;
    for (const auto& cell : kCornerTriangles[seat]) {
      for (const HolePosition& hole : holePositions()) {
        if (hole.gridX == cell[0] && hole.gridY == cell[1]) {
          sx += hole.x / 3;
          sy += hole.y / 3;
        }
      }
    }
    // Point 0 is the bottom edge and so falls in the last row, height - 1.
    const Rgba& p = board.at(static_cast<int>(sx), board.height - 1 - static_cast<int>(sy));
    double hue = hueOf(p.r, p.g, p.b);
    int nearest = 0;
    auto distance = [&](int s) {
      // Hue is a circle, so the shorter way round counts: 350 is 12 away from 2, not 348.
      double d = std::fabs(hue - seatHues[s]);
      return std::min(d, 360 - d);
    };
    for (int s = 1; s < 6; ++s) {
      nearest = distance(s) < distance(nearest) ? s : nearest;
    }
    EXPECT_EQ(nearest, seat) << "corner of seat " << kSeatColours[seat] << " looks "
                             << kSeatColours[nearest];
  }
}

}  // namespace
}  // namespace resource_checks
