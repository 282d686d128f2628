// Every label of every screen and panel, in each of the fifteen languages and on four screens,
// lies inside the picture or button that carries it, and its font has every glyph of its text.
#include "shared/scenario/LabelCheck.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace scenario {
namespace {

// The design size, a tall phone, and a tablet upright and held wide, in pixels.
const engine::Size kFrameSizes[] = {{750, 1334}, {1080, 2400}, {1536, 2048}, {2048, 1536}};

class EveryScreen : public ::testing::TestWithParam<std::tuple<std::string, engine::Size>> {};

TEST_P(EveryScreen, LabelsLieInsideTheirCarriersAndEveryGlyphIsInTheirFont) {
  const auto& [language, frameSize] = GetParam();
  for (const ScreenVisit& screen : screenTour()) {
    engine::test::TempDir dir;
    const std::unique_ptr<AppDriver> app =
        visit(screen, dir.file("settings.xml"), language, frameSize);
    ASSERT_NE(app, nullptr) << screen.name << " could not be reached";
    for (const std::string& fault : labelFaults(app->scene()))
      ADD_FAILURE() << screen.name << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(FifteenLanguages, EveryScreen,
                         ::testing::Combine(::testing::ValuesIn(gameLanguages()),
                                            ::testing::ValuesIn(kFrameSizes)),
                         [](const auto& testInfo) {
                           const engine::Size size = std::get<1>(testInfo.param);
                           return std::get<0>(testInfo.param) + "_" +
                                  std::to_string(static_cast<int>(size.width)) + "x" +
                                  std::to_string(static_cast<int>(size.height));
                         });

}  // namespace
}  // namespace scenario
