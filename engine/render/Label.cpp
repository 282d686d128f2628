/*
 * Keeps a text style and the size it measures to. The setters store their value and end in
 * restyle(), which raises the revision, notes the draw change and measures again; most return
 * early when nothing differs, which spares the measuring and keeps a renderer's cached pixels
 * valid. draw() hands over the label itself, so the renderer can read the style and revision from
 * it.
 */
#include "engine/render/Label.h"
#include "engine/core/Backends.h"

#include "engine/core/Renderer.h"
#include "engine/core/TextEngine.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
  return createAutoreleased<Label>(text, fontFile, fontSize);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize) {
  setAnchorPoint({0.5f, 0.5f});
  // The fields are written directly rather than through the setters, so the text is measured once,
  // not three times.
  style_.text = text;
  style_.fontFile = fontFile;
  style_.fontSize = fontSize;
  restyle();
  return true;
}

void Label::restyle() {
  ++revision_;
  noteDrawChange();
  TextEngine* engine = textEngine();
  // The engine is asked only here: a label styled before one is installed keeps its zero size
  // until the next restyle.
  setContentSize(engine ? engine->measure(style_) : Size{});
}

void Label::setString(const std::string& text) {
  if (style_.text == text)
    return;
  style_.text = text;
  restyle();
}

void Label::setLanguage(const std::string& language) {
  if (style_.language == language)
    return;
  style_.language = language;
  restyle();
}

void Label::setFontFile(const std::string& fontFile) {
  if (style_.fontFile == fontFile)
    return;
  style_.fontFile = fontFile;
  restyle();
}

void Label::setFontSize(float size) {
  if (style_.fontSize == size)
    return;
  style_.fontSize = size;
  restyle();
}

void Label::setTextColor(Rgba color) {
  if (style_.textColor == color)
    return;
  style_.textColor = color;
  restyle();
}

void Label::enableOutline(Rgba color, int size) {
  style_.outlineColor = color;
  style_.outlineSize = size;
  restyle();
}

void Label::disableOutline() {
  // The size alone tells whether there is an outline; the colour stays in the style.
  if (style_.outlineSize <= 0)
    return;
  style_.outlineSize = 0;
  restyle();
}

void Label::setLineWidth(float width) {
  if (style_.lineWidth == width)
    return;
  style_.lineWidth = width < 0 ? 0 : width;
  restyle();
}

void Label::setLineSpacing(float spacing) {
  // Limited before the comparison, so -1 on a spacing of 0 counts as no change.
  const float value = spacing < 0 ? 0 : spacing;
  if (style_.lineSpacing == value)
    return;
  style_.lineSpacing = value;
  restyle();
}

void Label::setAlignment(HorizontalAlignment alignment) {
  if (style_.alignment == alignment)
    return;
  style_.alignment = alignment;
  restyle();
}

void Label::draw(Renderer& renderer, const DrawContext& context) {
  if (style_.text.empty())
    return;
  // Of the inherited look only the opacity is passed on; the node colour does not tint the text.
  renderer.drawLabel({this, Rect{{0, 0}, contentSize()}, context.world, context.opacity});
}

}  // namespace engine
