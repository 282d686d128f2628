/*
 * Measures how well on-screen captions stand out from what is behind them. One half walks the
 * running scene and gives each visible label as a box in frame pixels with its colour and text,
 * which writeCaptions and readCaptions carry through a tab-separated file. The other half loads a
 * PNG of the frame and compares a caption's colour with the pixels just around its letters. The
 * picture must have the same pixel size as the frame that the boxes were taken from, and writer
 * and reader must keep the same field order.
 */
#include "tools/screens/CaptionContrast.h"

#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "game/framework/BasePanel.h"
#include "shared/scenario/SceneQuery.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace screens {

namespace {

// A pixel counts as the letters' fill this close to their colour (distance in RGB).
constexpr int kFillTolerance = 40;
// The ring read around the fill: past the anti-aliased edge.
constexpr int kRingDistance = 2;

void collect(engine::Node* root, const engine::Stage& stage, std::vector<CaptionBox>& out) {
  for (engine::Label* label : scenario::findAll<engine::Label>(root)) {
    if (!scenario::isShown(label) || label->textColor().a == 0)
      continue;
    const std::string& text = label->string();
    // all_of is true for an empty string, so labels without text are skipped along with blank
    // ones.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }))
      continue;
    const engine::Rect box = scenario::worldBox(label);
    // The two corners are sorted again below, so the box comes out right whichever way the
    // vertical axis of the frame runs.
    const engine::Vec2 a = stage.resolution().designToFrame({box.minX(), box.maxY()});
    const engine::Vec2 b = stage.resolution().designToFrame({box.maxX(), box.minY()});
    CaptionBox caption;
    // Rounded outwards so that no letter edge is cut off: 10.2 to 20.1 becomes 10 to 21. Right and
    // bottom are exclusive, as readCaption's loops expect.
    caption.left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    caption.top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    caption.right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    caption.bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    caption.color = label->textColor();
    caption.text = text;
    out.push_back(caption);
  }
}

// A caption takes one line of the file with tabs between fields, so a tab or line break inside its
// text would break the format.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r')
      c = ' ';
  return text;
}

// The square is enough for comparing and saves the root. The channels widen to int, so the
// differences may be negative.
int distanceSquared(engine::Rgba a, engine::Rgba b) {
  const int r = a.r - b.r;
  const int g = a.g - b.g;
  const int bl = a.b - b.b;
  return r * r + g * g + bl * bl;
}

// Undoes the sRGB curve, giving linear light from 0 to 1. A value of 10 (0.0392) is on the
// straight part and gives about 0.0030; from 11 (0.0431) on the power applies.
double channel(std::uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::vector<CaptionBox> shownCaptions(const engine::Stage& stage) {
  std::vector<CaptionBox> captions;
  engine::Scene* scene = stage.runningScene();
  if (scene == nullptr)
    return captions;
  // Only the last panel in draw order and the layers drawn after it are read, since captions
  // beneath a panel may be covered. With layers board, panel, panel, notice reading starts at
  // index 2; without a panel it starts at 0 and takes in all layers.
  const std::vector<engine::Node*> layers = scene->childrenInDrawOrder();
  std::size_t front = 0;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i]->tag() == BasePanel::panelTag)
      front = i;
  for (std::size_t i = front; i < layers.size(); ++i)
    collect(layers[i], stage, captions);
  return captions;
}

bool writeCaptions(const std::vector<CaptionBox>& captions, const std::string& path) {
  std::ofstream out(path);
  // int{} makes the colour channels print as numbers; as 8-bit values they would be written as
  // characters.
  for (const CaptionBox& c : captions)
    out << c.left << '\t' << c.top << '\t' << c.right << '\t' << c.bottom << '\t' << int{c.color.r}
        << ',' << int{c.color.g} << ',' << int{c.color.b} << '\t' << oneLine(c.text) << '\n';
  return static_cast<bool>(out);
}

// Gives nothing if the file cannot be opened or if one line is malformed, even after good ones. An
// empty file gives an empty list.
std::optional<std::vector<CaptionBox>> readCaptions(const std::string& path) {
  std::ifstream in(path);
  if (!in)
    return std::nullopt;
  std::vector<CaptionBox> captions;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    CaptionBox c;
    int r = 0, g = 0, b = 0;
    char comma = 0;
    if (!(fields >> c.left >> c.top >> c.right >> c.bottom >> r >> comma >> g >> comma >> b))
      return std::nullopt;
    c.color = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b), 255};
    // Drops the one tab before the text, so that getline takes the rest of the line with its
    // spaces.
    fields.get();
    std::getline(fields, c.text);
    captions.push_back(c);
  }
  return captions;
}

std::optional<FramePixels> readPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr)
    return std::nullopt;
  // Fixes the byte order as red, green, blue, alpha whatever the PNG holds, which the 4 * x
  // offsets below depend on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr)
    return std::nullopt;
  FramePixels frame;
  frame.width = rgba->w;
  frame.height = rgba->h;
  frame.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, because SDL may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      frame.pixels[static_cast<std::size_t>(y * rgba->w + x)] = {row[4 * x], row[4 * x + 1],
                                                                 row[4 * x + 2], 255};
  }
  SDL_FreeSurface(rgba);
  return frame;
}

double relativeLuminance(engine::Rgba color) {
  return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1, and black on white gives 1.05 / 0.05 = 21.
double contrastRatio(engine::Rgba a, engine::Rgba b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Finds the letters' pixels by colour, grows outwards from them and takes the median of the ring
// it reaches. The reading comes back without a contrast worked out if the box lies outside the
// frame, if no pixel matches the colour or if the ring is empty; fillPixels is 0 in the first two
// cases.
CaptionReading readCaption(const FramePixels& frame, const CaptionBox& caption) {
  CaptionReading reading;
  const int margin = kRingDistance + 1;
  const int left = std::max(0, caption.left - margin);
  const int top = std::max(0, caption.top - margin);
  const int right = std::min(frame.width, caption.right + margin);
  const int bottom = std::min(frame.height, caption.bottom + margin);
  if (left >= right || top >= bottom)
    return reading;
  const int w = right - left;
  const int h = bottom - top;
  // Chebyshev distance from the fill, up to the ring's distance; larger stays large.
  std::vector<int> distance(static_cast<std::size_t>(w * h), kRingDistance + 1);
  // Compared with squared distances: 20 off in each channel gives 1200 and is within 1600, while
  // 25 off gives 1875 and is not.
  const int tolerance = kFillTolerance * kFillTolerance;
  // Fill is sought only inside the caption's own box, not in the margin, so that something of the
  // same colour next to it is not taken for letters.
  for (int y = std::max(top, caption.top); y < std::min(bottom, caption.bottom); ++y)
    for (int x = std::max(left, caption.left); x < std::min(right, caption.right); ++x)
      if (distanceSquared(frame.at(x, y), caption.color) <= tolerance) {
        distance[static_cast<std::size_t>((y - top) * w + (x - left))] = 0;
        ++reading.fillPixels;
      }
  if (reading.fillPixels == 0)
    return reading;
  // Each pass marks the neighbours in all eight directions of the pixels marked before. From a
  // single fill pixel at x = 5 the first pass reaches 4 and 6, the second 3 and 7. The minimum
  // keeps pixels that are already nearer at their lower value.
  for (int pass = 1; pass <= kRingDistance; ++pass) {
    std::vector<int> next = distance;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (distance[static_cast<std::size_t>(y * w + x)] != pass - 1)
          continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h)
              continue;
            int& d = next[static_cast<std::size_t>(ny * w + nx)];
            d = std::min(d, pass);
          }
      }
    distance = std::move(next);
  }
  std::vector<std::pair<double, engine::Rgba>> ring;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (distance[static_cast<std::size_t>(y * w + x)] == kRingDistance) {
        const engine::Rgba pixel = frame.at(left + x, top + y);
        ring.emplace_back(relativeLuminance(pixel), pixel);
      }
  if (ring.empty())
    return reading;
  // The median by luminance is hardly moved by a few stray pixels, where a mean would mix in their
  // colours. It is a real pixel of the ring, and with an even count the brighter of the middle
  // two: of 8, the fifth darkest.
  std::nth_element(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(ring.size() / 2),
                   ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  reading.around = ring[ring.size() / 2].second;
  // Uses the label's stated colour, not an average of the matched pixels, which may differ from it
  // by up to the tolerance.
  reading.contrast = contrastRatio(caption.color, reading.around);
  return reading;
}

}  // namespace screens
