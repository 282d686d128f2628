/*
 * Composes a grid of captioned frames as a scene on the shared stage and renders it offscreen to a
 * PNG. The sheet's size is worked out first from the tile count and frame shape, and the stage is
 * reset before and after, so whatever it held is lost.
 */
#include "tools/screens/ContactSheet.h"

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace screens {

namespace {

constexpr float kTileHeight = 533.6f;  // 0.4 of the design height
constexpr float kGap = 12;
constexpr float kCaption = 40;
constexpr float kTitle = 56;

engine::Label* caption(const std::string& text, float size) {
  engine::Label* label = engine::Label::create(text, "", size);
  if (label != nullptr)
    label->setTextColor({40, 40, 40, 255});
  return label;
}

}  // namespace

bool writeContactSheet(const std::string& title, engine::Size frameSize,
                       const std::vector<SheetTile>& tiles, const std::string& path) {
  const float tileH = kTileHeight;
  // A 750 x 1334 frame gives a tile 300 wide; a height of zero falls back to a square tile.
  const float tileW = frameSize.height > 0 ? tileH * frameSize.width / frameSize.height : tileH;
  const int columns = frameSize.width > frameSize.height ? 3 : 5;
  // Rounds up, so 11 tiles in 5 columns take 3 rows; an empty list still gets one row.
  const int rows = std::max(1, (static_cast<int>(tiles.size()) + columns - 1) / columns);
  const float width = columns * tileW + (columns + 1) * kGap;
  const float height = kTitle + rows * (tileH + kCaption) + (rows + 1) * kGap;

  engine::Stage& stage = engine::Stage::instance();
  stage.reset();
  stage.setFrameSize({width, height});
  stage.setDesignResolution({width, height}, engine::ResolutionPolicy::FixedWidth);
  engine::Scene* sheet = engine::Scene::create();
  sheet->addChild(engine::ColorLayer::create({236, 236, 236, 255}));
  if (engine::Label* heading = caption(title, 36)) {
    heading->setPosition(width / 2, height - kTitle / 2);
    sheet->addChild(heading);
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    const float left = kGap + column * (tileW + kGap);
    // Y grows upwards, so `top` starts below the title and falls with each row.
    const float top = height - kTitle - kGap - row * (tileH + kCaption + kGap);
    if (engine::Label* label = caption(tiles[i].caption, 28)) {
      label->setPosition(left + tileW / 2, top - kCaption / 2);
      sheet->addChild(label);
    }
    engine::Sprite* frame = engine::Sprite::fromFile(tiles[i].imagePath);
    if (frame == nullptr) {
      engine::Log::warn("screens", "no frame %s", tiles[i].imagePath.c_str());
      // The caption is already placed, so a frame that fails to load leaves a labelled gap and the
      // sheet is still written.
      continue;
    }
    frame->setScale(tileW / frame->contentSize().width);
    // Anchored at its top left corner, the frame hangs down from just below the caption.
    frame->setAnchorPoint({0, 1});
    frame->setPosition(left, top - kCaption);
    sheet->addChild(frame);
  }
  stage.run(sheet);
  // The result is held back so that the cleanup below also runs after a failed write.
  const bool written = engine::sdl::renderStageToPng(stage, path);
  stage.reset();
  // The cache holds frames by path; dropping them keeps one sheet's full-size textures from piling
  // up on the next.
  for (const SheetTile& tile : tiles)
    engine::TextureCache::instance().remove(tile.imagePath);
  return written;
}

}  // namespace screens
