#pragma once

// Observer of the data singletons. The subject passes its code: 1 GameData, 3 QXAdManager,
// 4 LevelData. A listener must also be an engine::Ref, because subjects keep a reference to it.
class QXDataChangeListener {
 public:
  virtual ~QXDataChangeListener() = default;
  virtual void dataChangedHandle(int /*code*/) {}
};
