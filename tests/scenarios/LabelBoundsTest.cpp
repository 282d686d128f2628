// Every label of every screen and panel, in each of the fifteen languages, lies inside the
// picture or button that carries it, and its font has every glyph of its text.
#include "tests/platform/TempDir.h"
#include "tests/scenarios/support/LabelCheck.h"
#include "tests/scenarios/support/ScreenTour.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

class EveryScreen : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, LabelsLieInsideTheirCarriersAndEveryGlyphIsInTheirFont) {
  for (const ScreenVisit& screen : screenTour()) {
    engine::test::TempDir dir;
    const std::unique_ptr<AppDriver> app = visit(screen, dir.file("settings.xml"), GetParam());
    ASSERT_NE(app, nullptr) << screen.name << " could not be reached";
    for (const std::string& fault : labelFaults(app->scene()))
      ADD_FAILURE() << screen.name << ": " << fault;
  }
}

INSTANTIATE_TEST_SUITE_P(FifteenLanguages, EveryScreen, ::testing::ValuesIn(gameLanguages()),
                         [](const auto& testInfo) { return testInfo.param; });

}  // namespace
}  // namespace scenario
