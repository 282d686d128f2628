#pragma once

namespace engine::sdl {

struct PixelPoint {
  float x = 0;
  float y = 0;
};

// The phone's frame shown in a window of another size: scaled to fit whole, kept in
// proportion and centred, with bars on the two spare sides. Pixels, y down.
class Letterbox {
 public:
  Letterbox(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

  float scale() const { return scale_; }
  float offsetX() const { return offsetX_; }
  float offsetY() const { return offsetY_; }
  float shownWidth() const { return static_cast<float>(frameWidth_) * scale_; }
  float shownHeight() const { return static_cast<float>(frameHeight_) * scale_; }

  PixelPoint windowToFrame(PixelPoint window) const;
  PixelPoint frameToWindow(PixelPoint frame) const;
  bool isInsideFrame(PixelPoint window) const;
  friend bool operator==(const Letterbox&, const Letterbox&) = default;

 private:
  int frameWidth_;
  int frameHeight_;
  float scale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
};

}  // namespace engine::sdl
