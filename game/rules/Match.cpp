/*
 * Keeps the position, the turn state and the move history of one match in step. playMove() and
 * playComputerMove() both pass through mayMove() and end in applyMove(), which records the turn
 * state, moves the piece and lets endMove() rank the seat; pass() then hands the turn on.
 * takeBack() reverses this from the newest history entry. Once the match is settled mayMove()
 * refuses every move, until a move is taken back or the match restarts.
 */
#include "game/rules/Match.h"

#include <algorithm>
#include <array>

#include "game/rules/BoardState.h"
#include "game/rules/BoardTables.h"
#include "game/rules/FinishRule.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/StopOnFault.h"

Match::Match(const MatchSetup& setup) : rule_(setup.finishRule) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int type = setup.seatTypes[static_cast<std::size_t>(seat)];
    if (type == PT_NONE)
      continue;
    turns_.seats.push_back({seat, type, PS_WAIT_MOVE, 0, 0});
    for (const auto& hole : board_tables::area_grids[seat])
      position_.addPiece(seat, holeIndex(hole[0], hole[1]));
  }
}

Match::Match(const Position& position, const MatchTurns& turns, FinishRule rule)
    : position_(position), turns_(turns), rule_(rule) {}

std::optional<Match> Match::fromBoardState(const std::string& text, std::string& fault,
                                           FinishRule rule, const std::vector<int>& returnedHome) {
  BoardState state;
  // A rejected string leaves its reason in the caller's fault; an accepted one leaves it empty.
  fault = readBoardState(text, state);
  if (!fault.empty())
    return std::nullopt;
  MatchTurns turns;
  turns.gameStep = state.gameStep;
  turns.startPlayerIndex = state.startPlayerIndex;
  turns.curPlayerIndex = state.curPlayerIndex;
  for (const BoardState::Seat& seat : state.seats)
    turns.seats.push_back({seat.seat, seat.type, PS_WAIT_MOVE, 0, 0});
  // The left-home flags are not in the string, so they are derived from where the pieces stand,
  // before the finish test below is given the position.
  Position& position = state.position;
  for (int i = 0; i < position.pieceCount(); ++i) {
    if (homeCornerOf(position.piece(i).hole) != position.piece(i).seat)
      position.setLeftHome(i, true);
  }
  // A piece back in its own corner looks as if it had never left, so only this list can tell;
  // holes without a piece are skipped.
  for (const int hole : returnedHome) {
    const int piece = position.pieceIndexOn(hole);
    if (piece >= 0)
      position.setLeftHome(piece, true);
  }
  // If the list holds seats 0, 2 and 4 and the last two have finished, seat 2 gets place 1, seat 4
  // gets place 2 and finishGameCount ends at 2. Both carry the stored round, as the real one is
  // not known.
  for (SeatTurn& seat : turns.seats) {
    if (::hasSeatFinished(position, seat.seatIndex, rule)) {
      seat.completeOrder = ++turns.finishGameCount;
      seat.completeStep = turns.gameStep;
    }
  }
  Match match(position, turns, rule);
  match.debugCheck();
  return match;
}

const SeatTurn* Match::seat(int seatIndex) const {
  for (const SeatTurn& entry : turns_.seats) {
    if (entry.seatIndex == seatIndex)
      return &entry;
  }
  return nullptr;
}

int Match::seatType(int seatIndex) const {
  const SeatTurn* entry = seat(seatIndex);
  return entry ? entry->playerType : PT_NONE;
}

MatchSetup Match::setup() const {
  MatchSetup setup;
  setup.finishRule = rule_;
  for (const SeatTurn& entry : turns_.seats) {
    if (entry.seatIndex >= 0 && entry.seatIndex < kSeatCount)
      setup.seatTypes[static_cast<std::size_t>(entry.seatIndex)] = entry.playerType;
  }
  return setup;
}

bool Match::hasSeatFinished(int seatIndex) const {
  return ::hasSeatFinished(position_, seatIndex, rule_);
}

// Pieces outside their corner are left out because fromBoardState marks those by itself.
std::vector<int> Match::returnedHomeHoles() const {
  std::vector<int> holes;
  for (int i = 0; i < position_.pieceCount(); ++i) {
    const Position::Piece& piece = position_.piece(i);
    if (piece.leftHome && homeCornerOf(piece.hole) == piece.seat)
      holes.push_back(piece.hole);
  }
  std::sort(holes.begin(), holes.end());
  return holes;
}

MatchResult Match::result() const {
  MatchResult result = describeResult(turns_, position_.statusArray());
  // describeResult judges by filled target corners. Under another rule a seat can finish without
  // that, so the flag is worked out again: true as soon as one seat has not finished by rule_.
  if (rule_ != FinishRule::OwnPieces) {
    result.roundLimit = false;
    for (const SeatTurn& seat : turns_.seats)
      result.roundLimit = result.roundLimit || !hasSeatFinished(seat.seatIndex);
  }
  return result;
}

bool Match::isAllDealt() const {
  for (int i = 0; i < position_.pieceCount(); ++i) {
    if (!position_.piece(i).onBoard)
      return false;
  }
  return true;
}

std::string Match::boardState() const {
  return writeBoardState(turns_.gameStep, turns_.startPlayerIndex, turns_.curPlayerIndex,
                         setup().seatTypes, position_);
}

void Match::dealAll() {
  for (int i = 0; i < position_.pieceCount(); ++i) {
    if (!position_.piece(i).onBoard)
      position_.land(i);
  }
  debugCheck();
}

void Match::landPiece(int pieceIndex, int hole) {
  if (pieceIndex < 0 || pieceIndex >= position_.pieceCount() || !Position::isHole(hole))
    return;
  position_.setPieceHole(pieceIndex, hole);
  position_.land(pieceIndex);
}

void Match::liftAll() {
  position_.liftAll();
}

void Match::setSeatState(int position, PlayerState state) {
  if (position >= 0 && position < static_cast<int>(turns_.seats.size()))
    turns_.seats[static_cast<std::size_t>(position)].state = state;
}

// Checks turn, owner, deal and an empty destination, but not reach. The piece index is tested
// before piece() is called with it.
bool Match::mayMove(int pieceIndex, int hole) const {
  const SeatTurn* mover = settled_ ? nullptr : turns_.current();
  if (!mover || mover->state == PS_MOVE_DONE || pieceIndex < 0 ||
      pieceIndex >= position_.pieceCount() || position_.statusOf(hole) != GRID_EMPTY)
    return false;
  const Position::Piece& piece = position_.piece(pieceIndex);
  return piece.seat == mover->seatIndex && piece.onBoard;
}

bool Match::playMove(int pieceIndex, int hole) {
  if (!mayMove(pieceIndex, hole))
    return false;
  const int from = position_.piece(pieceIndex).hole;
  MoveSearch search;
  // A hole index is x * kGridSize + y, so with a grid of 17, hole 40 is split into x = 2 and y =
  // 6.
  search.searchPiece(position_.statusArray(), from / kGridSize, from % kGridSize);
  if (!search.hasEntry(hole))
    return false;
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  const int count = search.pathFromStart(hole, nodes);
  std::vector<int> path(nodes.begin(), nodes.begin() + std::max(count, 0));
  // applyMove takes the destination from the end of the path, so a path that does not end on the
  // hole is replaced by a single landing there.
  if (path.empty() || path.back() != hole)
    path = {hole};
  applyMove(pieceIndex, std::move(path));
  return true;
}

bool Match::playComputerMove(const ComputerMove& move) {
  if (move.path.empty() || !mayMove(move.piece, move.path.back()))
    return false;
  applyMove(move.piece, {move.path.begin(), move.path.end()});
  return true;
}

// Needs a path that is not empty. The order matters: the hole is read before the path is moved
// away, and the history entry is made before movePiece, while the piece still has its old hole and
// flag. The finish test comes after, since it must see the new position.
void Match::applyMove(int pieceIndex, std::vector<int> path) {
  const Position::Piece& piece = position_.piece(pieceIndex);
  const int hole = path.back();
  history_.push_back({pieceIndex, piece.hole, hole, turns_, std::move(path), piece.leftHome});
  position_.movePiece(pieceIndex, hole);
  const SeatTurn* mover = turns_.current();
  endMove(turns_, mover != nullptr && hasSeatFinished(mover->seatIndex));
  debugCheck();
}

TurnChange Match::pass() {
  const TurnChange change = passTurn(turns_);
  // Once set, the flag stays set through later passes.
  settled_ = settled_ || change.settled;
  debugCheck();
  return change;
}

void Match::recordFinish(int position, int place, int round) {
  if (position < 0 || position >= static_cast<int>(turns_.seats.size()))
    return;
  SeatTurn& seat = turns_.seats[static_cast<std::size_t>(position)];
  seat.completeOrder = place;
  seat.completeStep = round;
  // A stored finish the position no longer shows was not counted when the match was read.
  turns_.finishGameCount = std::max(turns_.finishGameCount, place);
}

bool Match::finishLonePerson() {
  if (settled_ || !isLonePersonLeft(turns_))
    return false;
  for (SeatTurn& seat : turns_.seats) {
    if (seat.isFinished())
      continue;
    // With three seats finished, the person left gets place 4.
    seat.completeOrder = ++turns_.finishGameCount;
    seat.completeStep = turns_.gameStep;
  }
  settled_ = true;
  debugCheck();
  return true;
}

void Match::resetSeat(int position) {
  if (position < 0 || position >= static_cast<int>(turns_.seats.size()))
    return;
  SeatTurn& seat = turns_.seats[static_cast<std::size_t>(position)];
  seat.state = PS_WAIT_MOVE;
  seat.completeOrder = 0;
  seat.completeStep = 0;
}

void Match::restart() {
  turns_.curPlayerIndex = 0;
  turns_.gameStep = 0;
  turns_.finishGameCount = 0;
  for (int i = 0; i < static_cast<int>(turns_.seats.size()); ++i)
    resetSeat(i);
  position_.liftAll();
  // Counts the holes handed out per seat, so a seat's first piece gets the first hole of its
  // corner, the second the next, in whatever order the seats' pieces are listed. The limit keeps
  // the read inside the corner's table.
  std::array<int, kSeatCount> dealt{};
  for (int i = 0; i < position_.pieceCount(); ++i) {
    const int seat = position_.piece(i).seat;
    int& k = dealt[static_cast<std::size_t>(seat)];
    if (k >= kAreaHoleCount)
      continue;
    const auto& hole = board_tables::area_grids[seat][k++];
    position_.setPieceHole(i, holeIndex(hole[0], hole[1]));
    // Leaving home in the match before does not count against a piece parked in this one.
    position_.setLeftHome(i, false);
  }
  settled_ = false;
  history_.clear();
}

int Match::lastPersonMove() const {
  // The index is tested before it is lowered, so the unsigned counter ends cleanly at 0. Each
  // entry holds the turn state before its move, whose current seat is therefore the mover.
  for (std::size_t i = history_.size(); i-- > 0;) {
    const SeatTurn* mover = history_[i].turns.current();
    if (mover && mover->playerType == PT_HUMAN)
      return static_cast<int>(i);
  }
  return -1;
}

bool Match::takeBackToPerson() {
  const int last = lastPersonMove();
  if (last < 0)
    return false;
  // The person's own move goes too: with the person at index 4 of 7 moves, three are taken back
  // and 4 remain.
  while (static_cast<int>(history_.size()) > last)
    takeBack();
  // The move was taken while its piece was already on its way.
  setSeatState(turns_.curPlayerIndex, PS_WAIT_MOVE);
  return true;
}

bool Match::takeBack() {
  if (history_.empty())
    return false;
  // This refers into the history, so the entry is popped only after its last use. The flag is
  // restored after movePiece so that the recorded value is the one that stands.
  const PlayedMove& last = history_.back();
  position_.movePiece(last.piece, last.from);
  position_.setLeftHome(last.piece, last.pieceHadLeftHome);
  turns_ = last.turns;
  history_.pop_back();
  // A move is only accepted in an unsettled match, so the state before it was unsettled too.
  settled_ = false;
  debugCheck();
  return true;
}

// Returns the first fault found. The range test of each seat comes before it is used as an index,
// and an empty seat list skips the checks of the seat on turn and the opening seat.
std::string Match::consistencyFault() const {
  std::string fault = position_.consistencyFault();
  if (!fault.empty())
    return fault;
  std::array<bool, kSeatCount> listed{};
  for (const SeatTurn& seat : turns_.seats) {
    if (seat.seatIndex < 0 || seat.seatIndex >= kSeatCount)
      return "seat " + std::to_string(seat.seatIndex) + " in the seat list";
    if (listed[static_cast<std::size_t>(seat.seatIndex)])
      return "seat " + std::to_string(seat.seatIndex) + " listed twice";
    listed[static_cast<std::size_t>(seat.seatIndex)] = true;
  }
  for (int i = 0; i < position_.pieceCount(); ++i) {
    if (!listed[static_cast<std::size_t>(position_.piece(i).seat)])
      return "a piece of seat " + std::to_string(position_.piece(i).seat) + ", which does not play";
  }
  const int count = static_cast<int>(turns_.seats.size());
  if (count > 0 && (turns_.curPlayerIndex < 0 || turns_.curPlayerIndex >= count))
    return "seat on turn " + std::to_string(turns_.curPlayerIndex) + " outside the seat list";
  if (count > 0 && (turns_.startPlayerIndex < 0 || turns_.startPlayerIndex >= count))
    return "opening seat " + std::to_string(turns_.startPlayerIndex) + " outside the seat list";
  return {};
}

// Does nothing when NDEBUG is defined.
void Match::debugCheck() const {
#ifndef NDEBUG
  stopOnFault("Match: unsound match", consistencyFault());
#endif
}
