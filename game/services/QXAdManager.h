#pragma once

#include "engine/core/Ref.h"
#include "game/services/QXListenerList.h"

// Whether advertisements are ready, and the outcome of a rewarded one; listeners hear code 3.
// Nothing drives it in this game (the host's callbacks do nothing), so it keeps its first
// values. One per process.
class QXAdManager : public engine::Ref {
 public:
  static constexpr int kDataCode = 3;

  static QXAdManager* getInstance();
  // Destroys the instance and lets go of every listener.
  static void releaseInstance();

  virtual void dataChanged();
  virtual bool getIsInterstitialAdReady() const { return interstitialReady_; }
  virtual bool getIsRewardAdReady() const { return rewardReady_; }
  // 1 granted, -1 not granted, 0 none or already handled.
  virtual int getRewardResult() const { return rewardResult_; }
  virtual int getRewardTag() const { return rewardTag_; }
  virtual void setRewardTag(int tag) { rewardTag_ = tag; }

  // Each notifies only when the value changes.
  void setInterstitialAdReady(bool ready);
  void setRewardAdReady(bool ready);
  // Always notifies.
  void rewardHandle(bool granted);
  // The reward was taken: result and tag back to 0, without notifying.
  void rewardRecieved();

  void addAListener(QXDataChangeListener* listener);
  void removeAListener(QXDataChangeListener* listener);

 protected:
  ~QXAdManager() override;

 private:
  QXAdManager() = default;

  bool interstitialReady_ = false;
  bool rewardReady_ = false;
  int rewardResult_ = 0;
  int rewardTag_ = 0;
  QXListenerList listeners_;
};
