/*
 * Answers the game from fixed values and logs its calls, using the shared host table with itself
 * as the actions.
 */
#include "app/desktop/RecordingHost.h"

#include <algorithm>

#include "engine/core/Backends.h"
#include "game/services/PlatformHandler.h"

namespace zelmo::desktop {

RecordingHost::RecordingHost(HostAnswers answers) : answers_(std::move(answers)) {
  fillHostTable(table_, answers_, *this);
}

RecordingHost::~RecordingHost() {
  // Clears the record only while it still holds this table, so a host installed later stays in
  // place.
  if (installed_ && engine::jniLayer() == &table_)
    engine::changeBackends([](engine::Backends& backends) { backends.jni = nullptr; });
}

void RecordingHost::install() {
  engine::changeBackends([this](engine::Backends& backends) { backends.jni = &table_; });
  installed_ = true;
}

void RecordingHost::removeMethod(const std::string& name, const std::string& signature) {
  table_.remove({kPlatformHandlerClass, name, signature});
}

// Matches the whole text: "setBannerAdVisible" does not count "setBannerAdVisible(true)".
int RecordingHost::count(const std::string& call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace zelmo::desktop
