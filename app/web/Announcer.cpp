#include "app/web/Announcer.h"

#include "engine/core/Scene.h"
#include "game/board/GameBoard.h"
#include "game/board/Player.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/rules/BoardTables.h"
#include "game/services/QXTextManager.h"

#include <algorithm>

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

bool neighbours(int from, int to) {
  const int dx = to / kGridSize - from / kGridSize;
  const int dy = to % kGridSize - from % kGridSize;
  for (const auto& offset : board_tables::neighbor_offsets) {
    if (offset[0] == dx && offset[1] == dy)
      return true;
  }
  return false;
}

}  // namespace

std::string Announcer::describeMove(const Match& match, const Match::PlayedMove& move) {
  if (move.piece < 0 || move.piece >= match.position().pieceCount())
    return {};
  const int seat = match.position().piece(move.piece).seat;
  std::string kind;
  if (move.path.size() <= 1 && neighbours(move.from, move.to)) {
    kind = text("said_step");
  } else if (move.path.size() <= 1) {
    kind = text("said_hop");
  } else {
    kind = text("format_said_hops");
    const std::size_t number = kind.find("%d");
    if (number != std::string::npos)
      kind.replace(number, 2, std::to_string(move.path.size()));
  }
  return text("moved_seat_" + std::to_string(seat)) + ". " + kind;
}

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
  const GameBoard* board = scene != nullptr ? findBoard(scene) : nullptr;
  const std::size_t moves = board != nullptr ? board->getMatch().history().size() : 0;
  if (board != toldBoard_) {
    // A new screen's match (a resumed one has moves behind it): its moves were not seen here.
    toldBoard_ = board;
    toldMoves_ = moves;
  }
  // Taken back: the moves still to tell start from what is left.
  toldMoves_ = std::min(toldMoves_, moves);
  if (now == last_)
    return {};
  last_ = now;
  // A move made since the last message comes first; a seat that passed, an undo or a new
  // match tell only the turn.
  std::string told = now;
  if (board != nullptr && moves > toldMoves_ && !now.empty()) {
    const std::string move = describeMove(board->getMatch(), board->getMatch().history().back());
    if (!move.empty())
      told = move + ". " + now;
  }
  toldMoves_ = moves;
  return told;
}

}  // namespace zelmo::web
