#pragma once

// Something that answers the Android back key: the open panel, found by the screen's layer.
class QXKeyBackListener {
 public:
  virtual ~QXKeyBackListener() = default;
  virtual void onKeyBackHandle() = 0;
};
