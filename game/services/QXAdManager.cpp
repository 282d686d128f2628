/*
 * Keeps the advertisement flags and the reward outcome, and announces changes to its listeners
 * under a single code. The one instance is reached through getInstance and let go by
 * releaseInstance, which is also registered as a reset hook.
 */
#include "game/services/QXAdManager.h"

#include "engine/platform/ResetHooks.h"
#include "game/services/SingleInstance.h"

namespace {

SingleInstance<QXAdManager> instance;

}  // namespace

const engine::ResetHook kResetAdManager("QXAdManager", &QXAdManager::releaseInstance);

QXAdManager* QXAdManager::getInstance() {
  return instance.get([] { return new QXAdManager(); });
}

void QXAdManager::releaseInstance() {
  instance.drop();
}

QXAdManager::~QXAdManager() = default;

void QXAdManager::dataChanged() {
  listeners_.notify(kDataCode);
}

void QXAdManager::setInterstitialAdReady(bool ready) {
  if (ready == interstitialReady_)
    return;
  // Stored before the notice, so a listener that asks back reads the new value.
  interstitialReady_ = ready;
  dataChanged();
}

void QXAdManager::setRewardAdReady(bool ready) {
  if (ready == rewardReady_)
    return;
  rewardReady_ = ready;
  dataChanged();
}

void QXAdManager::rewardHandle(bool granted) {
  rewardResult_ = granted ? 1 : -1;
  dataChanged();
}

// Being silent, this can be called by a listener handling the reward without setting off another
// notice.
void QXAdManager::rewardRecieved() {
  rewardResult_ = 0;
  rewardTag_ = 0;
}

void QXAdManager::addAListener(QXDataChangeListener* listener) {
  listeners_.add(listener, kDataCode);
}

void QXAdManager::removeAListener(QXDataChangeListener* listener) {
  listeners_.remove(listener);
}
