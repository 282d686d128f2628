/*
 * Walks the labels of a scene and returns a line of text for each fault found in their placement
 * or glyphs. For each label it climbs the parents to a carrier, then on to the picture around that
 * carrier, and compares the boxes of all of them in world space, so nesting, scale and turning are
 * already worked in. Where no ancestor qualifies, the visible window takes its place. The scene is
 * only read.
 */
#include "shared/scenario/LabelCheck.h"

#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/core/TextEngine.h"
#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuButton.h"
#include "shared/scenario/SceneQuery.h"

#include <cstdio>
#include <typeinfo>

namespace scenario {

namespace {

// A plain node or a layer does not count, so a label inside a bare container is held to something
// further up.
bool carries(const engine::Node* node) {
  return dynamic_cast<const engine::Sprite*>(node) != nullptr ||
         dynamic_cast<const engine::NinePatchSprite*>(node) != nullptr ||
         dynamic_cast<const engine::MenuButton*>(node) != nullptr;
}

std::string describe(const engine::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", static_cast<double>(r.minX()),
                static_cast<double>(r.minY()), static_cast<double>(r.maxX()),
                static_cast<double>(r.maxY()));
  return text;
}

std::string codePoints(const std::vector<char32_t>& missing) {
  std::string out;
  for (char32_t c : missing) {
    char text[16];
    // At most eight hex digits follow the four characters of the prefix, so 16 bytes are enough.
    // Short codes are padded: 0x41 gives " U+0041".
    std::snprintf(text, sizeof text, " U+%04X", static_cast<unsigned>(c));
    out += text;
  }
  return out;
}

// The nearest ancestor of node that carries pictures or buttons and holds point; null: the window.
const engine::Node* carrierOf(const engine::Node* node, engine::Vec2 point) {
  // The climb starts at the parent, so a node is never its own carrier; pictureAround needs this
  // to move up with each call.
  for (const engine::Node* up = node->parent(); up != nullptr; up = up->parent())
    if (carries(up) && worldBox(up).contains(point))
      return up;
  return nullptr;
}

// The picture around a carrier (a toggle around its state is the same area, not a picture).
const engine::Node* pictureAround(const engine::Node* carrier, engine::Vec2 point) {
  for (const engine::Node* up = carrierOf(carrier, point); up != nullptr; up = carrierOf(up, point))
    if (dynamic_cast<const engine::MenuButton*>(up) == nullptr)
      return up;
  return nullptr;
}

// Overhang in world units that is still accepted, so rounding in the transforms raises no fault:
// 0.4 past an edge passes, 0.6 does not.
constexpr float kSlack = 0.5f;

}  // namespace

std::vector<std::string> labelFaults(engine::Scene* scene) {
  std::vector<std::string> faults;
  const engine::Size window = engine::Stage::instance().visibleSize();
  const engine::Rect screen{{0, 0}, window};
  // Null when another text engine is installed; the glyph check is then skipped and only the
  // placement is judged.
  auto* text = dynamic_cast<engine::sdl::SdlTextEngine*>(engine::textEngine());
  for (engine::Label* label : findAll<engine::Label>(scene)) {
    if (!isShown(label) || label->string().empty())
      continue;
    const engine::Rect box = worldBox(label);
    const engine::Vec2 centre = worldCentre(label);
    const engine::Node* carrier = carrierOf(label, centre);
    const engine::Rect carrierBox = carrier != nullptr ? worldBox(carrier) : screen;
    const engine::Node* outer = carrier != nullptr ? pictureAround(carrier, centre) : nullptr;
    const engine::Rect outerBox = outer != nullptr ? worldBox(outer) : screen;
    const bool across =
        box.minX() >= carrierBox.minX() - kSlack && box.maxX() <= carrierBox.maxX() + kSlack;
    // With a carrier from y 100 to 200 and a picture around it from 50 to 300, a label from 190 to
    // 215 fails the first test and passes the second.
    const bool upright =
        (box.minY() >= carrierBox.minY() - kSlack && box.maxY() <= carrierBox.maxY() + kSlack) ||
        contains(outerBox, box, kSlack);
    // The window is tested separately because a carrier may itself reach past it. The message
    // gives the carrier's box whichever of the three tests failed.
    if (!across || !upright || !contains(screen, box, kSlack))
      faults.push_back("\"" + label->string() + "\" " + describe(box) + " sticks out of " +
                       (carrier != nullptr ? typeid(*carrier).name() : "the window") + " " +
                       describe(carrierBox));
    if (text != nullptr) {
      const std::vector<char32_t> missing = text->missingGlyphs(label->style());
      if (!missing.empty())
        faults.push_back("\"" + label->string() + "\" has no glyph for" + codePoints(missing));
    }
  }
  return faults;
}

}  // namespace scenario
