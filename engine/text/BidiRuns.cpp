#include "engine/text/BidiRuns.h"

#include "engine/text/Utf8.h"

#include <fribidi/fribidi.h>

#include <algorithm>

namespace engine {

namespace {

struct LevelRun {
  std::size_t begin = 0;
  std::size_t end = 0;  // bytes
  int level = 0;
};

std::vector<FriBidiChar> codePoints(const std::vector<Utf8Char>& chars) {
  std::vector<FriBidiChar> out;
  out.reserve(chars.size());
  for (const Utf8Char& ch : chars)
    out.push_back(ch.code);
  return out;
}

// The bidi classes of one line. A paragraph separator (a line feed) inside it would start a new
// paragraph, which one line cannot be: it counts as a space.
std::vector<FriBidiCharType> lineTypes(const std::vector<FriBidiChar>& text) {
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(text.data(), static_cast<FriBidiStrIndex>(text.size()), types.data());
  for (FriBidiCharType& type : types) {
    if (type == FRIBIDI_TYPE_BS)
      type = FRIBIDI_TYPE_WS;
  }
  return types;
}

}  // namespace

bool startsRightToLeft(std::string_view line) {
  const std::vector<FriBidiChar> text = codePoints(decodeUtf8(line));
  const std::vector<FriBidiCharType> types = lineTypes(text);
  return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size())) ==
         FRIBIDI_PAR_RTL;
}

std::vector<BidiRun> visualRuns(std::string_view line) {
  const std::vector<Utf8Char> chars = decodeUtf8(line);
  if (chars.empty())
    return {};
  const std::vector<FriBidiChar> text = codePoints(chars);
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const std::vector<FriBidiCharType> types = lineTypes(text);
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // FriBidi fails only when it cannot allocate; the line is then drawn as it reads.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          levels.data()) == 0) {
    return {{std::string(line), false}};
  }
  // Only for the line's closing spaces, which take the paragraph's level; the order of the
  // runs is ours to make, since each run is shaped whole in its own direction.
  if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr,
                           nullptr) == 0) {
    return {{std::string(line), direction == FRIBIDI_PAR_RTL}};
  }

  std::vector<LevelRun> runs;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::size_t end = chars[i].offset + chars[i].length;
    if (!runs.empty() && runs.back().level == levels[i]) {
      runs.back().end = end;
    } else {
      runs.push_back({chars[i].offset, end, levels[i]});
    }
  }
  // From the highest level down to the lowest odd one, every stretch of runs at that level
  // or above turns round.
  const int paragraphLevel = direction == FRIBIDI_PAR_RTL ? 1 : 0;
  const int highest =
      std::max_element(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return a.level < b.level;
      })->level;
  const int lowestOdd = paragraphLevel % 2 == 1 ? paragraphLevel : paragraphLevel + 1;
  for (int level = highest; level >= lowestOdd; --level) {
    for (auto it = runs.begin(); it != runs.end();) {
      if (it->level < level) {
        ++it;
        continue;
      }
      auto stop =
          std::find_if(it, runs.end(), [level](const LevelRun& r) { return r.level < level; });
      std::reverse(it, stop);
      it = stop;
    }
  }
  std::vector<BidiRun> placed;
  placed.reserve(runs.size());
  for (const LevelRun& run : runs) {
    placed.push_back(
        {std::string(line.substr(run.begin, run.end - run.begin)), run.level % 2 == 1});
  }
  return placed;
}

}  // namespace engine
