/*
 * Drives the ad manager singleton through its setters and reward outcomes and checks which of them
 * reach a listener that records the codes it is sent. The fixture's destructor releases the
 * manager, so one test's flags, reward result, tag and listeners do not carry over into the next.
 * Adding a listener already sends it one code, so the expected counts include one for each add.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Handle.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/QXAdManager.h"

namespace services::test {
namespace {

class CodeListener : public engine::Ref, public QXDataChangeListener {
 public:
  void dataChangedHandle(int code) override { codes.push_back(code); }
  std::vector<int> codes;

  // The handle has to hold the object before release() gives up the creator's reference; in the
  // other order the count could reach zero and the listener would be gone before it is returned.
  static engine::Handle<CodeListener> make() {
    auto* listener = new CodeListener();
    engine::Handle<CodeListener> held(listener);
    listener->release();
    return held;
  }
};

class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() : listener_(CodeListener::make()) {}
  // This body runs before the members are destroyed, so the manager drops its listeners and the
  // pool is drained while headless_ and listener_ still exist.
  ~AdManagerTest() override {
    QXAdManager::releaseInstance();
    engine::AutoreleasePool::instance().drain();
  }
  QXAdManager* ads() { return QXAdManager::getInstance(); }
  const std::vector<int>& heard() const { return listener_->codes; }

  engine::test::HeadlessEngine headless_;
  engine::Handle<CodeListener> listener_;
};

TEST_F(AdManagerTest, StartsWithNothingReady) {
  EXPECT_FALSE(ads()->getIsInterstitialAdReady());
  EXPECT_FALSE(ads()->getIsRewardAdReady());
  EXPECT_EQ(ads()->getRewardResult(), 0);
  EXPECT_EQ(ads()->getRewardTag(), 0);
}

TEST_F(AdManagerTest, ANewListenerHearsCodeThreeAtOnce) {
  ads()->addAListener(listener_.get());
  EXPECT_EQ(heard(), std::vector<int>{3});
}

TEST_F(AdManagerTest, OnlyChangesOfReadinessNotify) {
  ads()->addAListener(listener_.get());
  ads()->setRewardAdReady(true);
  ads()->setRewardAdReady(true);
  ads()->setInterstitialAdReady(false);
  ads()->setInterstitialAdReady(true);
  // One code comes from adding, one from the first reward true and one from interstitial true. The
  // repeated true and the false that was already false add nothing.
  EXPECT_EQ(heard(), (std::vector<int>{3, 3, 3}));
  EXPECT_TRUE(ads()->getIsRewardAdReady());
  EXPECT_TRUE(ads()->getIsInterstitialAdReady());
}

TEST_F(AdManagerTest, EveryRewardOutcomeNotifies) {
  ads()->addAListener(listener_.get());
  ads()->rewardHandle(false);
  ads()->rewardHandle(false);
  // One code from adding plus two failures makes 3, although the second failure leaves the result
  // at -1.
  EXPECT_EQ(heard().size(), 3u);
  EXPECT_EQ(ads()->getRewardResult(), -1);
  ads()->setRewardTag(7);
  ads()->rewardHandle(true);
  EXPECT_EQ(ads()->getRewardResult(), 1);
  ads()->rewardRecieved();
  EXPECT_EQ(ads()->getRewardResult(), 0);
  EXPECT_EQ(ads()->getRewardTag(), 0);
  // Only rewardHandle(true) added a code; setting the tag and rewardRecieved(), which clears both
  // result and tag, are silent.
  EXPECT_EQ(heard().size(), 4u);
}

TEST_F(AdManagerTest, AListenerAddedTwiceHearsTwiceUntilRemovedOnce) {
  ads()->addAListener(listener_.get());
  ads()->addAListener(listener_.get());
  ads()->rewardHandle(true);
  // Two adds give two codes and the outcome reaches both entries, 2 + 2 = 4. Removal takes out a
  // single entry, so the next outcome adds just one.
  EXPECT_EQ(heard().size(), 4u);
  ads()->removeAListener(listener_.get());
  ads()->rewardHandle(true);
  EXPECT_EQ(heard().size(), 5u);
}

TEST_F(AdManagerTest, ReleasingTheManagerLetsGoOfItsListeners) {
  const int before = listener_->refCount();
  ads()->addAListener(listener_.get());
  EXPECT_EQ(listener_->refCount(), before + 1);
  QXAdManager::releaseInstance();
  EXPECT_EQ(listener_->refCount(), before);
}

}  // namespace
}  // namespace services::test
