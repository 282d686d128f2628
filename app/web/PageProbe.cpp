#include "app/web/PageProbe.h"

#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuButton.h"
#include "game/board/GameBoard.h"

#include <cstdio>
#include <vector>

namespace zelmo::web {

namespace {

// Lists a parent before its children. A hidden node ends the descent, so its whole subtree is left
// out even where children are marked visible.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
  if (!node->isVisible())
    return;
  out.push_back(node);
  for (engine::Node* child : node->children())
    collect(child, out);
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
      // and pass for control characters.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

class Writer {
 public:
  explicit Writer(float cssPerFramePixel) : cssPerFramePixel_(cssPerFramePixel) {}

  // Grid positions are local to the board sprite, so they go through its world transform first.
  std::string point(const GameBoard& board, int x, int y) const {
    return css(board.getBoardSprite()->toWorld(board.getGridPosition(x, y)));
  }

  // With a scale of 0.5, a frame point of 300, 120 is written as [150.0,60.0].
  std::string css(engine::Vec2 design) const {
    const engine::Vec2 frame = engine::Stage::instance().resolution().designToFrame(design);
    char text[64];
    std::snprintf(text, sizeof text, "[%.1f,%.1f]",
                  static_cast<double>(frame.x * cssPerFramePixel_),
                  static_cast<double>(frame.y * cssPerFramePixel_));
    return text;
  }

  std::string board(const GameBoard& board) const {
    std::string pieces;
    for (int seat = 0; seat < 6; ++seat) {
      for (const Chess* piece : board.getChessByPlayerIndex(seat)) {
        pieces += pieces.empty() ? "" : ",";
        pieces += "[" + std::to_string(seat) + "," + std::to_string(piece->getGridX()) + "," +
                  std::to_string(piece->getGridY()) + "]";
      }
    }
    const int turn = board.getCurPlayerIndex();
    const auto& seats = board.getPlayerList();
    const Player* onTurn =
        turn >= 0 && static_cast<std::size_t>(turn) < seats.size() ? seats.at(turn) : nullptr;
    const bool human = board.getGameState() == GS_PLAYING && onTurn != nullptr &&
                       onTurn->getPlayerType() == PT_HUMAN &&
                       onTurn->getPlayerState() == PS_WAIT_MOVE;
    std::string moves;
    if (human) {
      for (const Chess* piece : board.getChessByPlayerIndex(turn)) {
        for (const auto& entry : board.getChessReachablePath(piece)) {
          moves += moves.empty() ? "" : ",";
          moves += "{\"from\":" + point(board, piece->getGridX(), piece->getGridY()) +
                   ",\"to\":" + point(board, entry.first / kGridSize, entry.first % kGridSize) +
                   "}";
        }
      }
    }
    // The board's picture: where it lies on the canvas, its corners top-left and bottom-right.
    const engine::Sprite* picture = board.getBoardSprite();
    const engine::Size size = picture != nullptr ? picture->contentSize() : engine::Size{};
    const std::string box = picture != nullptr
                                ? "[" + css(picture->toWorld({0, size.height})) + "," +
                                      css(picture->toWorld({size.width, 0})) + "]"
                                : "null";
    return "{\"box\":" + box + ",\"state\":" + std::to_string(board.getGameState()) +
           ",\"turn\":" + std::to_string(turn) +
           ",\"turnState\":" + std::to_string(onTurn ? onTurn->getPlayerState() : -1) +
           ",\"humanOnTurn\":" + (human ? "true" : "false") + ",\"pieces\":[" + pieces +
           "],\"moves\":[" + moves + "]}";
  }

  float cssPerFramePixel() const { return cssPerFramePixel_; }

 private:
  float cssPerFramePixel_;
};

}  // namespace

std::string describeScreen(engine::Scene* scene, float cssPerFramePixel) {
  std::vector<engine::Node*> shown;
  // Without a scene the result still has the full shape, with empty lists and a null board.
  if (scene != nullptr)
    collect(scene, shown);
  const Writer writer(cssPerFramePixel);
  std::string texts;
  std::string buttons;
  const GameBoard* board = nullptr;
  for (engine::Node* node : shown) {
    if (const auto* label = dynamic_cast<engine::Label*>(node); label && !label->string().empty()) {
      const engine::Size size = label->contentSize();
      auto* sdlText = dynamic_cast<engine::sdl::SdlTextEngine*>(engine::textEngine());
      // Counts missing glyphs only when the text engine is the SDL one; with another engine, or
      // none, it reports 0.
      const std::size_t missing = sdlText ? sdlText->missingGlyphs(label->style()).size() : 0;
      // The place is the centre of the label, found from half its content size.
      texts += (texts.empty() ? "" : ",") + std::string("{\"text\":") + quoted(label->string()) +
               ",\"at\":" + writer.css(label->toWorld({size.width / 2, size.height / 2})) +
               ",\"missingGlyphs\":" + std::to_string(missing) + "}";
    }
    if (const auto* button = dynamic_cast<engine::MenuButton*>(node)) {
      const engine::Size size = button->contentSize();
      // Design points to CSS pixels in one factor: a resolution scale of 2 and 0.5 CSS pixels per
      // frame pixel leave a width of 100 at 100.0.
      const float scale =
          engine::Stage::instance().resolution().scale() * writer.cssPerFramePixel();
      char box[48];
      std::snprintf(box, sizeof box, "[%.1f,%.1f]", static_cast<double>(size.width * scale),
                    static_cast<double>(size.height * scale));
      buttons += (buttons.empty() ? "" : ",") + std::string("{\"at\":") +
                 writer.css(button->toWorld({size.width / 2, size.height / 2})) +
                 ",\"size\":" + box + "}";
    }
    // Keeps the first board in tree order.
    if (board == nullptr)
      board = dynamic_cast<GameBoard*>(node);
  }
  return "{\"texts\":[" + texts + "],\"buttons\":[" + buttons +
         "],\"board\":" + (board ? writer.board(*board) : "null") + "}";
}

}  // namespace zelmo::web
