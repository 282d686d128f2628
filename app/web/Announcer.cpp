#include "app/web/Announcer.h"

#include "engine/core/Scene.h"
#include "game/board/GameBoard.h"
#include "game/board/Player.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/services/QXTextManager.h"

namespace zelmo::web {

namespace {

const GameBoard* findBoard(engine::Node* node) {
  if (const auto* board = dynamic_cast<const GameBoard*>(node))
    return board;
  for (engine::Node* child : node->children()) {
    if (const GameBoard* board = findBoard(child))
      return board;
  }
  return nullptr;
}

std::string text(const std::string& key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

}  // namespace

std::string Announcer::describe(engine::Scene* scene) {
  const GameBoard* board = scene != nullptr ? findBoard(scene) : nullptr;
  if (board == nullptr)
    return {};
  const int state = board->getGameState();
  if (state == GS_GAME_OVER || state == GS_SHOW_RESULT) {
    const std::optional<PersonFinish> finish = lonePersonFinish(*LevelData::getInstance());
    return finish && finish->place >= 1 && finish->place <= 6
               ? text("headline_place_" + std::to_string(finish->place))
               : text("title_game_over");
  }
  if (state != GS_PLAYING)
    return {};
  const int turn = board->getCurPlayerIndex();
  const auto& seats = board->getPlayerList();
  if (turn < 0 || static_cast<std::size_t>(turn) >= seats.size())
    return {};
  std::string round = text("format_player_step");
  const std::size_t number = round.find("%d");
  if (number != std::string::npos)
    round.replace(number, 2, std::to_string(board->getGameStep() < 1 ? 1 : board->getGameStep()));
  return text("turn_seat_" + std::to_string(seats.at(turn)->getPlayerIndex())) + ". " + round;
}

std::string Announcer::changed(engine::Scene* scene) {
  std::string now = describe(scene);
  if (now == last_)
    return {};
  last_ = now;
  return now;
}

}  // namespace zelmo::web
