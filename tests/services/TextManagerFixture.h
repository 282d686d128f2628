#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/TempDir.h"
#include "game/services/QXTextManager.h"

namespace services::test {

// A text manager made fresh for a device language, from the real resources or from strings
// files a test writes into its own folder.
class TextManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { QXTextManager::releaseInstance(); }

  QXTextManager* managerFor(const std::string& language) {
    QXTextManager::releaseInstance();
    engine::DeviceLanguage::setOverride(language);
    return QXTextManager::getInstance();
  }
  // Only the test's folder is searched from now on.
  void useOwnFiles() { headless_.files().setSearchPaths({folder_.path().string()}); }
  const std::filesystem::path& folderPath() const { return folder_.path(); }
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

  engine::test::HeadlessEngine headless_;
  engine::test::TempDir folder_;
};

}  // namespace services::test
