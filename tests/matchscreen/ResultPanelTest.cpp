/*
 * Checks the result panel against matches that are settled by writing seats and placings straight
 * into the game's data, without playing. A test picks the language, settles the match, makes the
 * panel, and then reads rows, title, replay button and best round back from the node tree. This
 * order matters, because the panel is filled from the shared data as it is made. The last tests
 * instead run the real match scene and push its board into the result state, to see how the panel
 * opens, waits for another panel, or fails to open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/board/SeatStyle.h"
#include "game/data/MatchRecords.h"
#include "game/match/GameOverPanel.h"
#include "game/match/PausePanel.h"
#include "tests/matchscreen/MatchScreenFixture.h"

namespace matchscreen_test {
namespace {

// Short names keep the seat tables below readable: in each array the position is the seat number,
// 0 to 5.
constexpr int H = PT_HUMAN;
constexpr int C = PT_COMPUTER;
constexpr int N = PT_NONE;

// Where one seat finished and in which round. The tables list these by place, not by seat.
struct Placing {
  int seat;
  int place;
  int step;
};

class ResultTest : public MatchScreenTest {
 protected:
  // A settled match for the result panel to show: the seats, where each finished and in which
  // round, on a scene of its own. The badges are in the match scene's sheet.
  static void settleMatch(const std::array<int, 6>& types, const std::vector<Placing>& placings) {
    engine::SpriteFrameCache::instance().addSheet(res::sheet::kZelmo);
    // All six seats are written, the empty ones too, so no seat type is left over from an earlier
    // match.
    setSeats(types);
    // The reset comes first, so that a seat without a placing does not keep one from before.
    LevelData::getInstance()->resetLevelData();
    for (const Placing& placing : placings)
      LevelData::getInstance()->setPlayerData(placing.seat, placing.place, placing.step);
    engine::Stage::instance().run(engine::Scene::create());
  }
};

// One shown row: the badge's place (0 for none), the avatar frame and the step text.
struct ShownRow {
  int badge = 0;
  std::string avatar;
  std::string steps;
  // Compares field by field, which lets a test compare whole lists of rows in one EXPECT_EQ.
  bool operator==(const ShownRow&) const = default;
};

// GoogleTest prints rows with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ShownRow& row) {
  return out << "{" << row.badge << ", " << row.avatar << ", " << row.steps << "}";
}

// A sprite does not know the name of its picture, so the name is found backwards: the cache is
// asked for the six badges and then the twelve avatars until one gives the sprite's frame. The
// sheet holding them must be loaded. A picture that is none of these gives "?".
std::string frameNameOf(const engine::Sprite* sprite) {
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
  for (int place = 1; place <= 6; ++place) {
    char name[32];
    std::snprintf(name, sizeof name, res::frame::kRankPattern, place);
    if (cache.find(name) == sprite->spriteFrame())
      return name;
  }
  for (int seat = 0; seat < 6; ++seat) {
    for (const char* name : {res::frame::kHumanAvatar[static_cast<std::size_t>(seat)],
                             res::frame::kComputerAvatar[static_cast<std::size_t>(seat)]}) {
      if (cache.find(name) == sprite->spriteFrame())
        return name;
    }
  }
  return "?";
}

// The rows of the result list from the top, read back from the nodes.
std::vector<ShownRow> shownRows(const GameOverPanel* panel) {
  const engine::Node* list = panel->getRankList();
  // Nodes belong to one row when their heights round to the same whole number. Heights grow
  // upwards, so the greatest key is the top row. A label set at another height, as a best round
  // is, would open a row of its own, so this reading suits lists without one.
  std::map<int, ShownRow, std::greater<int>> rows;  // by height, top first
  for (engine::Node* child : list->children()) {
    ShownRow& row = rows[static_cast<int>(std::lround(child->position().y))];
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
      row.steps = label->string();
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
      const std::string name = frameNameOf(sprite);
      // Five characters are cut off and stoi stops at the first character that is not a digit, so
      // a name starting with "rank_3." gives 3.
      if (name.rfind("rank_", 0) == 0)
        row.badge = std::stoi(name.substr(5));
      else
        row.avatar = name;
    }
  }
  std::vector<ShownRow> result;
  for (const auto& [y, row] : rows)
    result.push_back(row);
  return result;
}

struct ResultCase {
  const char* name;
  std::array<int, 6> types;
  std::vector<Placing> placings;
  std::vector<ShownRow> rows;
};

// In the first case {3, 1, 40} puts seat 3, a computer, first in round 40, so the top row has
// badge 1, the green computer avatar and "Round 40". {0, 2, 44} follows with the red human avatar
// of seat 0.
const ResultCase kResultCases[] = {
    {"FourSeatsFinished",
     {H, C, N, C, H, N},
     {{3, 1, 40}, {0, 2, 44}, {4, 3, 51}, {1, 4, 60}},
     {{1, "computer_green.png", "Round 40"},
      {2, "player_red.png", "Round 44"},
      {3, "player_purple.png", "Round 51"},
      {4, "computer_yellow.png", "Round 60"}}},
    // The round limit ranked three computers together: each seat once, all with place 2.
    {"RoundLimitSharedPlace",
     {H, C, N, C, N, C},
     {{0, 1, 70}, {1, 2, 100}, {3, 2, 100}, {5, 2, 100}},
     {{1, "player_red.png", "Round 70"},
      {2, "computer_yellow.png", "Round 100"},
      {2, "computer_green.png", "Round 100"},
      {2, "computer_blue.png", "Round 100"}}},
};

class ResultPanelTest : public ResultTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  // The base has to come first: it sets up the backend and the sheets that settling the match
  // builds on.
  void SetUp() override {
    ResultTest::SetUp();
    settleMatch(GetParam().types, GetParam().placings);
  }
};

TEST_P(ResultPanelTest, ListsEverySeatByPlaceFromTheTop) {
  // An unfinished match is stored on purpose, so that the check further down shows that making the
  // panel clears it.
  GameData::getInstance()->setInCompleteGame(kRoundFive);
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(shownRows(panel), GetParam().rows);
  EXPECT_FALSE(GameData::getInstance()->isExistIncompleteGame());
  // Row p stands p - 1 row heights below the top one; six rows fill the list.
  const engine::Size list = panel->getRankList()->contentSize();
  // Starts at the top edge of the list, so the first child below it already lowers the value.
  float lowest = list.height;
  for (engine::Node* child : panel->getRankList()->children())
    lowest = std::min(lowest, child->position().y);
  const float rowHeight = list.height / 6;
  // Heights are those of the row middles. With four rows of height h in a list of 6h, the lowest
  // stands at 6h - 0.5h - 3h = 2.5h, so a short list hangs from the top instead of being centred.
  const float expected =
      list.height - 0.5f * rowHeight - static_cast<float>(GetParam().rows.size() - 1) * rowHeight;
  EXPECT_NEAR(lowest, expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultPanelTest, ::testing::ValuesIn(kResultCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Takes the smaller corner and the absolute size, so a flipped node still gives a proper box:
// corners at x 400 and 300 give a left edge of 300 and a width of 100.
engine::Rect boxInWorld(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  const engine::Vec2 low = node->toWorld({0, 0});
  const engine::Vec2 high = node->toWorld({size.width, size.height});
  return {{std::min(low.x, high.x), std::min(low.y, high.y)},
          {std::fabs(high.x - low.x), std::fabs(high.y - low.y)}};
}

// Searches depth first below the node, without testing the node itself, and gives the first match,
// or null.
const engine::Node* namedNode(const engine::Node* node, const std::string& name) {
  for (const engine::Node* child : node->children()) {
    if (child->name() == name)
      return child;
    if (const engine::Node* found = namedNode(child, name))
      return found;
  }
  return nullptr;
}

class ReplayCaptionTest : public ResultTest, public ::testing::WithParamInterface<const char*> {};

// Regression: wide replay captions ("إعادة العرض", "Visszanézés") reached the rounded end of
// the title's band; the button moves in for them and the title still keeps clear of it.
TEST_P(ReplayCaptionTest, TheReplayCaptionKeepsClearOfTheBandsEndAndOfTheTitle) {
  useLanguage(GetParam());
  settleMatch({H, C, N, C, N, N}, {{0, 1, 40}, {3, 2, 44}});
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  // Set before the button is looked up. The maker may return null here because the button is
  // measured and not pressed.
  panel->setReplayMaker([] { return nullptr; });
  ASSERT_NE(panel->getTitle(), nullptr);
  const engine::Node* button = namedNode(panel, GameOverPanel::kReplayName);
  ASSERT_NE(button, nullptr);
  const engine::Label* caption = nullptr;
  for (const engine::Node* child : button->children())
    if (auto* label = dynamic_cast<const engine::Label*>(child))
      caption = label;
  ASSERT_NE(caption, nullptr);
  // The title's parent is the band, so the limits follow the band's real size in the world.
  const engine::Rect band = boxInWorld(panel->getTitle()->parent());
  const engine::Rect text = boxInWorld(caption);
  const engine::Rect title = boxInWorld(panel->getTitle());
  // The stretch at either end that the caption must keep out of: 45 for a band 600 wide.
  const float end = 0.075f * band.size.width;
  EXPECT_GE(text.minX(), band.minX() + end) << caption->string();
  EXPECT_LE(text.maxX(), band.maxX() - end) << caption->string();
  const engine::Rect pressable = boxInWorld(button);
  // The button may stand on either side of the title, as the reading direction has it. What counts
  // is that the whole pressable area, not just the caption, is clear of it.
  EXPECT_TRUE(pressable.minX() > title.maxX() || pressable.maxX() < title.minX());
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplayCaptionTest,
                         ::testing::Values("en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja",
                                           "hu", "pt", "ar", "tr", "uk", "ro"),
                         [](const auto& param) { return std::string(param.param); });

// The pause panel's tests have a struct of the same name. Both are in unnamed namespaces, so each
// stays private to its own source.
struct RowOrderCase {
  const char* language;
  bool mirrored;
};

class ResultRowOrderTest : public ResultTest, public ::testing::WithParamInterface<RowOrderCase> {};

// Each row reads medal, avatar, round count: from the left, or from the right in Arabic.
TEST_P(ResultRowOrderTest, RowsReadFromTheReadingSide) {
  useLanguage(GetParam().language);
  settleMatch({H, C, N, C, N, N}, {{0, 1, 40}, {1, 2, 44}, {3, 3, 51}});
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  // Per row (by height): the medal's, the avatar's and the count's x.
  std::map<int, std::array<float, 3>> rows;
  for (engine::Node* child : panel->getRankList()->children()) {
    std::array<float, 3>& row = rows[static_cast<int>(std::lround(child->position().y))];
    // The count is neither badge nor avatar, so a node that is not a sprite falls into the last
    // column.
    std::size_t column = 2;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
      column = frameNameOf(sprite).rfind("rank_", 0) == 0 ? 0 : 1;
    row[column] = child->position().x;
  }
  // Three rows for three placings also shows that the parts of a row share one height; otherwise
  // there would be more.
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& [y, x] : rows) {
    if (GetParam().mirrored) {
      EXPECT_GT(x[0], x[1]) << y;
      EXPECT_GT(x[1], x[2]) << y;
    } else {
      EXPECT_LT(x[0], x[1]) << y;
      EXPECT_LT(x[1], x[2]) << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultRowOrderTest,
                         ::testing::Values(RowOrderCase{"ar", true}, RowOrderCase{"en", false},
                                           RowOrderCase{"ja", false}),
                         [](const auto& param) { return std::string(param.param.language); });

struct HeadlineCase {
  const char* name;
  const char* language;
  std::array<int, 6> types;
  std::vector<Placing> placings;
  const char* title;
};

// Without this GoogleTest would print the bytes of the struct, since it has no other way to show
// it.
void PrintTo(const HeadlineCase& row, std::ostream* out) {
  *out << row.name;
}

// The place is told only when exactly one human played: with two people, or none, the title falls
// back to "Game Over". In the case of sixth place the human sits on seat 3, so a title taken from
// the first seat would be wrong.
const HeadlineCase kHeadlineCases[] = {
    {"AloneAndFirst", "en", {H, N, N, C, N, N}, {{0, 1, 30}, {3, 2, 33}}, "You won!"},
    {"AloneAndSecond", "en", {H, N, N, C, N, N}, {{3, 1, 30}, {0, 2, 33}}, "2nd Place"},
    {"AloneAndSixth",
     "en",
     {C, C, C, H, C, C},
     {{0, 1, 30}, {1, 2, 31}, {2, 3, 32}, {4, 4, 33}, {5, 5, 34}, {3, 6, 35}},
     "6th Place"},
    {"AloneInRussian", "ru", {H, N, N, C, N, N}, {{3, 1, 30}, {0, 2, 33}}, "2-е место"},
    {"AloneInArabic", "ar", {H, N, N, C, N, N}, {{0, 1, 30}, {3, 2, 33}}, "لقد فزت!"},
    {"AloneInJapanese", "ja", {H, N, N, C, N, N}, {{3, 1, 30}, {0, 2, 33}}, "2位"},
    {"AloneAndFirstInGerman",
     "de",
     {H, N, N, C, N, N},
     {{0, 1, 30}, {3, 2, 33}},
     "Du hast gewonnen!"},
    {"TwoPeople", "en", {H, N, N, H, N, N}, {{0, 1, 30}, {3, 2, 33}}, "Game Over"},
    {"ComputersOnly", "en", {C, N, N, C, N, N}, {{0, 1, 30}, {3, 2, 33}}, "Game Over"},
};

class ResultHeadlineTest : public ResultTest, public ::testing::WithParamInterface<HeadlineCase> {};

// When one person played, the title says where they finished.
TEST_P(ResultHeadlineTest, TheTitleSaysWhereTheOnePersonFinished) {
  useLanguage(GetParam().language);
  settleMatch(GetParam().types, GetParam().placings);
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getTitle(), nullptr);
  EXPECT_EQ(panel->getTitle()->string(), GetParam().title);
  // However long in the language, it stays inside the panel's margins.
  const engine::Label* title = panel->getTitle();
  ASSERT_NE(title->parent(), nullptr);
  // The label's own size is unscaled, so its scale is multiplied in to get the width in the band's
  // units. A band 600 wide allows 504, plus half a unit for rounding.
  EXPECT_LE(title->contentSize().width * title->scale(),
            0.84f * title->parent()->contentSize().width + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultHeadlineTest, ::testing::ValuesIn(kHeadlineCases),
                         [](const auto& param) { return std::string(param.param.name); });

// personRow counts from 0 at the top. The text in own must differ from the other rounds of the
// case, because the test finds the person's label by it.
struct BestRoundCase {
  const char* name;
  std::array<int, 6> types;
  std::vector<Placing> placings;
  int personRow;  // from the top
  const char* own;
};

void PrintTo(const BestRoundCase& row, std::ostream* out) {
  *out << row.name;
}

// A computer above the person, and one below, so that the person's row is neither the last nor
// the only one.
const BestRoundCase kBestRoundCases[] = {
    {"PersonSecond", {C, N, N, H, N, N}, {{3, 2, 34}, {0, 1, 31}}, 1, "Round 34"},
    {"PersonFirst", {C, N, N, H, N, N}, {{3, 1, 31}, {0, 2, 34}}, 0, "Round 31"},
    {"PersonBetweenTwo", {C, N, C, H, N, N}, {{3, 2, 34}, {0, 1, 31}, {2, 3, 40}}, 1, "Round 34"},
};

class BestRoundTest : public ResultTest, public ::testing::WithParamInterface<BestRoundCase> {};

// The person's row shows their best round at this number of seats under their own; no other
// row shows one.
TEST_P(BestRoundTest, ThePersonsRowShowsTheBestRoundUnderTheirOwn) {
  // There is one placing for each seat that played, so their number is the number of seats the
  // record has to match.
  const int seatCount = static_cast<int>(GetParam().placings.size());
  // Round 29 is earlier than the person's round in any of the cases, 31 or 34, so the text
  // expected below can come only from this record and not from the match just settled.
  MatchRecords::add({3, 1, 29, seatCount});
  MatchRecords::add({3, 1, 50, seatCount + 1});  // another number of seats
  settleMatch(GetParam().types, GetParam().placings);
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getBestRound(), nullptr);
  EXPECT_EQ(panel->getBestRound()->string(), "Best: Round 29");
  // Under the person's own round, in the same column, both inside the person's row.
  const float height = panel->getRankList()->contentSize().height;
  const float rowHeight = height / 6;
  // Turns a height into a row number from the top. With rows 60 high in a list of 360, a label at
  // 270 gives (360 - 270) / 60 = 1.5, so row 1. Labels moved a little off the middle, like the
  // person's two, still fall into their row.
  const auto rowOf = [&](float y) {
    return static_cast<int>(std::floor((height - y) / rowHeight));
  };
  const engine::Label* own = nullptr;
  std::vector<int> bestRows;
  std::vector<float> roundsElsewhere;
  for (engine::Node* child : panel->getRankList()->children()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    if (label == nullptr)
      continue;
    // Sorts the labels three ways: the person's own round, best rounds, and the rounds of the
    // computers.
    if (label->string() == GetParam().own)
      own = label;
    else if (label->string().rfind("Best:", 0) == 0)
      bestRows.push_back(rowOf(label->position().y));
    else
      roundsElsewhere.push_back(label->position().y);
  }
  ASSERT_NE(own, nullptr);
  // Comparing with a list of one catches both a best round in the wrong row and a second one
  // elsewhere.
  EXPECT_EQ(bestRows, std::vector<int>{GetParam().personRow}) << "one best round, in their row";
  EXPECT_FLOAT_EQ(own->position().x, panel->getBestRound()->position().x);
  // Heights grow upwards, so the greater one stands above.
  EXPECT_GT(own->position().y, panel->getBestRound()->position().y);
  EXPECT_EQ(rowOf(own->position().y), GetParam().personRow);
  EXPECT_EQ(rowOf(panel->getBestRound()->position().y), GetParam().personRow);
  // The computers' rounds sit in the middle of their rows, not raised for a best round.
  for (const float y : roundsElsewhere) {
    const int row = rowOf(y);
    EXPECT_NE(row, GetParam().personRow);
    // Row 0 has its middle half a row below the top edge, row 1 one and a half, and so on.
    EXPECT_NEAR(y, height - (static_cast<float>(row) + 0.5f) * rowHeight, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Results, BestRoundTest, ::testing::ValuesIn(kBestRoundCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Settling writes places and rounds but adds no record, so there is nothing to show, and the
// getter gives null instead of an empty label.
TEST_F(ResultTest, NoBestRoundWithoutARecord) {
  settleMatch({H, N, N, C, N, N}, {{0, 1, 31}, {3, 2, 34}});
  GameOverPanel* panel = GameOverPanel::create();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getBestRound(), nullptr);
}

TEST_F(MatchScreenTest, TheResultOpensWithTheRankSoundAndAnAdvertisementAndBackRestarts) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  // Setting the state opens the panel within the call, so it can be fetched without running a
  // frame.
  board()->setGameState(GS_SHOW_RESULT);
  auto* result = dynamic_cast<GameOverPanel*>(openPanel());
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(effectCount(res::sound::kRank), 1);
  EXPECT_EQ(host.count("showInterstitialAd"), 1);
  // The key goes to the result panel, where back means another match and not the pause.
  pressBack();
  EXPECT_EQ(board()->getGameState(), GS_DEALING);
  step(0.2f);
  EXPECT_EQ(panelCount(), 0);
}

TEST_F(MatchScreenTest, TheResultHomeButtonLeavesForTheMenu) {
  ASSERT_NE(startMatch(), nullptr);
  board()->setGameState(GS_SHOW_RESULT);
  auto* result = dynamic_cast<GameOverPanel*>(openPanel());
  ASSERT_NE(result, nullptr);
  result->onBackHome(nullptr);
  step(kFrame);
  EXPECT_EQ(engine::Stage::instance().runningScene()->name(), "menu");
}

// The pause panel shrinking away as the result comes due: the result waits for it.
TEST_F(MatchScreenTest, TheResultWaitsForAClosingPanel) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  pressBack();
  pressBack();  // continue: the pause panel shrinks for 0.15 s
  board()->setGameState(GS_SHOW_RESULT);
  // This one is still the shrinking pause panel; the result has not been put on top of it.
  EXPECT_EQ(panelCount(), 1);
  // Twice the 0.15 s the pause panel takes to go, so the result has had time to follow.
  step(0.3f);
  EXPECT_NE(dynamic_cast<GameOverPanel*>(openPanel()), nullptr);
  EXPECT_EQ(panelCount(), 1);
}

TEST_F(MatchScreenTest, AResultPanelThatCannotBeMadeLeavesThePauseWorking) {
  ASSERT_NE(startMatch(), nullptr);
  step(0.2f);
  // A picture the result panel needs and the pause panel can do without, as the end of the test
  // shows. It is removed once the scene stands, so only the result fails.
  engine::SpriteFrameCache::instance().removeFrame(res::frame::kBtnCommon);
  board()->setGameState(GS_SHOW_RESULT);
  EXPECT_EQ(panelCount(), 0);
  // The failed panel must leave nothing behind that would swallow the key or count as shown, or
  // the player would have no way out of the match.
  pressBack();
  EXPECT_NE(dynamic_cast<PausePanel*>(openPanel()), nullptr);
}

}  // namespace
}  // namespace matchscreen_test
