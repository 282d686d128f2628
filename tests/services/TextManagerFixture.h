#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "game/services/QXTextManager.h"
#include "tests/platform/TempDir.h"

namespace services::test {

// A text manager made fresh for a device language, from the real resources or from strings
// files a test writes into its own folder.
class TextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { realSearchPaths_ = engine::Files::standard().searchPaths(); }
  void TearDown() override {
    QXTextManager::releaseInstance();
    engine::DeviceLanguage::setOverride("");
    engine::Files::standard().setSearchPaths(realSearchPaths_);
  }

  QXTextManager* managerFor(const std::string& language) {
    QXTextManager::releaseInstance();
    engine::DeviceLanguage::setOverride(language);
    return QXTextManager::getInstance();
  }
  // Only the test's folder is searched from now on.
  void useOwnFiles() { engine::Files::standard().setSearchPaths({folder_.path().string()}); }
  void writeStrings(const std::string& suffix, const std::string& entries) {
    folder_.write("strings/gameinfo" + suffix + "plist", plist(entries));
  }
  static std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>\n";
  }
  static std::string entry(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
  }

  engine::test::TempDir folder_;

 private:
  std::vector<std::string> realSearchPaths_;
};

}  // namespace services::test
