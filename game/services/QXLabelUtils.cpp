/*
 * Builds text labels whose font, size, line spacing and outline follow the language of the loaded
 * texts, and shrinks finished labels to a box. The shorter create functions fill in a default size
 * or colour and pass on to createLabelWithFontSizeAndColor, which picks the font, scales the size
 * and makes the label; an outline is added afterwards. The language settings come from
 * QXTextManager, while the default font file depends on the device language. Shrinking is a
 * separate step that starts from the label's current, already scaled size, so it belongs after
 * creation.
 */
#include "game/services/QXLabelUtils.h"

#include <algorithm>
#include <optional>

#include "engine/core/Backends.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "game/services/Palette.h"
#include "game/services/QXTextLanguage.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"

namespace {

constexpr const char* kTag = "QXLabelUtils";
constexpr const char* kArabic = "ar";
// Below this a shrunk label would no longer be read; it stays too wide instead.
constexpr float kSmallestFontSize = 8;

// A row carries no identity of its own, so equality means that all four fields agree; a field
// added to QXTextLanguage must be compared here too.
bool sameRow(const QXTextLanguage& a, const QXTextLanguage& b) {
  return a.suffix == b.suffix && a.useFontFile == b.useFontFile &&
         a.fontScaleRate == b.fontScaleRate && a.textLanguage == b.textLanguage;
}

// The full path of a font file, or empty (with a log line) when it is not among the resources.
std::string fontPath(const std::string& fontFile) {
  std::string path = engine::files().fullPath(fontFile);
  if (path.empty())
    engine::Log::warn(kTag, "font %s not found; the system font is used", fontFile.c_str());
  return path;
}

}  // namespace

std::string QXLabelUtils::getDefaultFontFile() {
  const std::optional<std::string> device = engine::DeviceLanguage::current();
  const QXTextLanguage language = QXTextLanguage::forDevice(device);
  // A language the table does not list is treated as English there, and so here.
  const bool english = sameRow(language, QXTextLanguage::forDevice(std::nullopt));
  return english || language.textLanguage == "zh" ? res::font::kDefault : std::string();
}

engine::Label* QXLabelUtils::createLabel(std::string text, std::string fontFile) {
  return createLabelWithFontSize(std::move(text), kDefaultFontSize, std::move(fontFile));
}

engine::Label* QXLabelUtils::createLabelWithFontSize(std::string text, float fontSize,
                                                     std::string fontFile) {
  return createLabelWithFontSizeAndColor(std::move(text), fontSize, palette::kWhite,
                                         std::move(fontFile));
}

engine::Label* QXLabelUtils::createLabelWithFontSizeAndColor(std::string text, float fontSize,
                                                             const engine::Rgba& textColor,
                                                             std::string fontFile) {
  // The default may be empty as well; then no file is looked up, nothing is logged, and the label
  // is created with an empty path.
  if (fontFile.empty())
    fontFile = getDefaultFontFile();
  const QXTextManager* texts = QXTextManager::getInstance();
  // The language's scale is applied here and nowhere else in the chain, so callers pass unscaled
  // sizes: 32 at a scale of 0.9 gives 28.8.
  const float size = fontSize * texts->getFontScaleRate();
  const std::string path = texts->isUseFontFile() && !fontFile.empty() ? fontPath(fontFile) : "";
  engine::Label* label = engine::Label::create(text, path, size);
  if (!label)
    return nullptr;
  label->setLanguage(texts->getTextLanguage());
  if (texts->getTextLanguage() == kArabic)
    label->setLineSpacing(kArabicLineSpacing);
  label->setAlignment(engine::HorizontalAlignment::Left);
  label->setTextColor(textColor);
  return label;
}

engine::Label* QXLabelUtils::createLabelWithSizeColorAndOutline(std::string text, float fontSize,
                                                                const engine::Rgba& textColor,
                                                                int outlineSize,
                                                                const engine::Rgba& outlineColor,
                                                                std::string fontFile) {
  engine::Label* label =
      createLabelWithFontSizeAndColor(std::move(text), fontSize, textColor, std::move(fontFile));
  if (label && outlineSize >= 1)
    label->enableOutline(
        outlineColor, outlineSizeFor(QXTextManager::getInstance()->getTextLanguage(), outlineSize));
  return label;
}

// For "ar" a size of 5 becomes 3 while 2 stays 2; other languages keep what was asked.
int QXLabelUtils::outlineSizeFor(const std::string& language, int outlineSize) {
  // A thick outline fills the dots and the small bowls of Arabic letters.
  if (language == kArabic && outlineSize > kArabicOutline)
    return kArabicOutline;
  return outlineSize;
}

// Each pass measures the label and scales the font by the tighter of the two ratios. A 200 x 40
// label at font size 32 in a 100 x 30 box has ratios 0.5 and 0.75, so it goes to 16.
void QXLabelUtils::shrinkToFit(engine::Label* label, engine::Size box) {
  if (!label)
    return;
  // Sizes do not follow the font size exactly (outlines, rounding), so measure again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const engine::Size size = label->contentSize();
    float factor = 1;
    if (box.width > 0 && size.width > box.width)
      factor = std::min(factor, box.width / size.width);
    if (box.height > 0 && size.height > box.height)
      factor = std::min(factor, box.height / size.height);
    if (factor >= 1)
      return;
    // From the second pass on, 3% more is taken off, so that rounding cannot hold the label just
    // above the limit: still 104 wide for 100 at size 16, it goes to about 14.9.
    const float fontSize = label->style().fontSize * factor * (attempt == 0 ? 1.0f : 0.97f);
    if (fontSize < kSmallestFontSize) {
      engine::Log::warn(kTag, "\"%s\" does not fit in %.0f x %.0f", label->string().c_str(),
                        static_cast<double>(box.width), static_cast<double>(box.height));
      label->setFontSize(std::max(fontSize, kSmallestFontSize));
      return;
    }
    label->setFontSize(fontSize);
  }
}
