#pragma once

#include <string>
#include <vector>

#include "app/desktop/HostAnswers.h"
#include "app/desktop/HostTable.h"
#include "engine/platform/NativeJniTable.h"

namespace zelmo::desktop {

// A host for tests and headless runs: it answers from its HostAnswers, shows nothing and
// remembers every call that reached it, in order ("isShowSplashScene", "showExitView",
// "setBannerAdVisible(false)"). install() puts its table in the backends record as the JNI
// layer until it is destroyed.
class RecordingHost : public HostActions {
 public:
  explicit RecordingHost(HostAnswers answers = {});
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;
  ~RecordingHost() override;

  void install();
  engine::NativeJniTable& table() { return table_; }
  const HostAnswers& answers() const { return answers_; }

  // Takes a method away, as a host that lacks it: calls find nothing and are not recorded.
  void removeMethod(const std::string& name, const std::string& signature);

  const std::vector<std::string>& calls() const { return calls_; }
  int count(const std::string& call) const;
  void clearCalls() { calls_.clear(); }

  void called(const std::string& call) override { calls_.push_back(call); }
  void showExitView() override {}
  void showAbout() override {}
  void showMoreGame() override {}
  void rateGame() override {}
  void advertisement(const std::string&) override {}

 private:
  HostAnswers answers_;
  engine::NativeJniTable table_;
  std::vector<std::string> calls_;
  bool installed_ = false;
};

}  // namespace zelmo::desktop
