/*
 * Supplies the scenario tests with the languages to run in, a factory for the application they
 * drive, and the screens to visit.
 */
#include "tests/scenarios/support/ScreenTour.h"

#include "app/desktop/DemoApplication.h"

namespace scenario {

const std::vector<std::string>& gameLanguages() {
  static const std::vector<std::string> languages = {"en", "zh", "fr", "it", "de", "es", "ru", "ko",
                                                     "ja", "hu", "pt", "ar", "tr", "uk", "ro"};
  return languages;
}

std::unique_ptr<engine::Application> makeGame() {
  return std::make_unique<zelmo::desktop::DemoApplication>();
}

// The single visit lets half a second pass and succeeds if a scene is then present.
const std::vector<ScreenVisit>& screenTour() {
  static const std::vector<ScreenVisit> tour = {{"demo", [](AppDriver& app) {
                                                   app.seconds(0.5);
                                                   return app.scene() != nullptr;
                                                 }}};
  return tour;
}

}  // namespace scenario
