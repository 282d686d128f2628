#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/TextStyle.h"
#include "engine/render/BackendData.h"

namespace engine {

// Text measured by the installed TextEngine; its content size is the measured size (zero
// without an engine). Anchor (0.5, 0.5). revision() grows on every change of the style, so
// a renderer knows when its cached pixels in backendData() are stale.
class Label : public Node {
 public:
  Label() = default;
  // fontFile: full path of a TrueType file, or empty for the system font.
  static Label* create(const std::string& text, const std::string& fontFile, float fontSize);
  using Node::init;
  bool init(const std::string& text, const std::string& fontFile, float fontSize);

  void setString(const std::string& text);
  const std::string& string() const { return style_.text; }
  void setFontFile(const std::string& fontFile);
  void setFontSize(float size);
  void setTextColor(Rgba color);
  Rgba textColor() const { return style_.textColor; }
  void enableOutline(Rgba color, int size);
  void disableOutline();
  // 0: no wrapping. Otherwise lines wrap at this width (also inside words); height grows.
  void setLineWidth(float width);
  // Distance between lines in font sizes (1.4: 1.4 times the font size); 0 is the font's own.
  void setLineSpacing(float spacing);
  void setAlignment(HorizontalAlignment alignment);
  void setLanguage(const std::string& language);

  const TextStyle& style() const { return style_; }
  unsigned revision() const { return revision_; }
  // The renderer's cache of the drawn pixels. It is not part of the label's state, so a
  // renderer may fill it through the const label it is handed.
  BackendData* backendData() const { return backendData_.get(); }
  void setBackendData(std::unique_ptr<BackendData> data) const { backendData_ = std::move(data); }

  void draw(Renderer& renderer, const DrawContext& context) override;

 private:
  void restyle();

  TextStyle style_;
  unsigned revision_ = 0;
  mutable std::unique_ptr<BackendData> backendData_;
};

}  // namespace engine
