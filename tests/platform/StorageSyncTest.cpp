/*
 * Installs a StorageSync hook and counts how often writing settings or a property list calls it.
 * The hook reads the settings file at that moment, so each entry in seen also shows whether the
 * data was already on disk. A flush with nothing to write, or one that fails, must not call it.
 */
#include "engine/platform/StorageSync.h"

#include "engine/platform/Files.h"
#include "engine/platform/SettingsStore.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::readWholeFile;

// Records, at each sync, what the settings file then holds: a sync must come after the write.
class StorageSyncTest : public ::testing::Test {
 protected:
  StorageSyncTest() {
    StorageSync::setHook([this] { seen.push_back(readWholeFile(path())); });
  }
  // The hook holds this fixture's address and is set globally, so it has to be cleared before seen
  // and dir are destroyed.
  ~StorageSyncTest() override { StorageSync::setHook(nullptr); }

  std::string path() const { return dir.file("settings.xml"); }

  test::TempDir dir;
  std::vector<std::string> seen;
};

TEST_F(StorageSyncTest, AStoreWriteThatIsNeverSyncedIsNotLost) {
  SettingsStore store(path());
  store.setString("savedMatch", "round five");
  ASSERT_TRUE(store.flush());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen.front().find("round five"), std::string::npos);
}

TEST_F(StorageSyncTest, EveryCompletedWriteSyncsOnce) {
  SettingsStore store(path());
  store.setInt("a", 1);
  ASSERT_TRUE(store.flush());
  store.setInt("a", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StorageSyncTest, NothingToWriteSyncsNothing) {
  SettingsStore store(path());
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(seen.empty());
}

TEST_F(StorageSyncTest, AFailedWriteSyncsNothing) {
  const std::string folder = dir.file("taken");
  // A folder with the file's name makes the write fail.
  std::filesystem::create_directories(folder + "/settings.xml");
  test::LogCapture log;
  SettingsStore store(folder + "/settings.xml");
  store.setInt("a", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(seen.empty());
}

TEST_F(StorageSyncTest, AWrittenPropertyListSyncs) {
  ASSERT_TRUE(Files::writePlist(PlistValue(PlistValue::Dictionary{}), dir.file("records.plist")));
  // The count alone matters here, as the hook reads settings.xml and not the list.
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace engine
