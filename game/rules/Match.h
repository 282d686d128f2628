#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/MatchResult.h"
#include "game/rules/MatchSetup.h"
#include "game/rules/Position.h"
#include "game/rules/TurnCycle.h"

// One match, the only home of its state: the seat list with the seats' types, states and
// results, the position, the seat on turn, the round count, the round limit and whether the
// match is settled. Plain value, no engine. The board shows one and the lab plays them.
//
// A move lands at once: the board animates it first and plays it here when it has landed.
// Every move is kept in the history with the turn state before it, so a move can be taken
// back exactly.
class Match {
 public:
  // A move, and the turn state before it; the position before it is the move undone.
  struct PlayedMove {
    int piece;
    int from;
    int to;
    MatchTurns turns;
    // The holes it landed on after leaving `from`, `to` last.
    std::vector<int> path;
    // Whether the piece had left home before this move.
    bool pieceHadLeftHome = false;
  };

  // A new match: the seats of the setup, each with its ten pieces on its home corner, off the
  // board until they are dealt. No seats for an empty setup.
  explicit Match(const MatchSetup& setup = {});
  // A match from a position and its turn state, as they stand.
  Match(const Position& position, const MatchTurns& turns, FinishRule rule = FinishRule::OwnPieces);
  // The match of a board state string, its pieces off the board until they are dealt; seats
  // that had finished by `rule` are finished, ranked in seat-list order (the order of finishing
  // is not stored). A piece outside its home corner has left home, and so has one standing on
  // a hole of `returnedHome` (kept beside the string, which does not hold it). Nothing, and
  // `fault` says why, for a rejected string.
  static std::optional<Match> fromBoardState(const std::string& text, std::string& fault,
                                             FinishRule rule = FinishRule::OwnPieces,
                                             const std::vector<int>& returnedHome = {});

  const Position& position() const { return position_; }
  const MatchTurns& turns() const { return turns_; }
  const std::vector<SeatTurn>& seats() const { return turns_.seats; }
  // The seat on turn, or null for an empty seat list.
  const SeatTurn* seatOnTurn() const { return turns_.current(); }
  // The seat's entry in the seat list, or null when it does not play.
  const SeatTurn* seat(int seatIndex) const;
  // The type of the seat, PT_NONE when it does not play.
  int seatType(int seatIndex) const;
  MatchSetup setup() const;
  FinishRule finishRule() const { return rule_; }
  // Whether the seat has finished by this match's rule, in its position as it stands: the one
  // test of finishing, for the turn cycle and for searches over this match.
  bool hasSeatFinished(int seatIndex) const;
  // The holes of pieces standing in their home corner that have left it once, in increasing
  // order: what a stored match keeps beside its string.
  std::vector<int> returnedHomeHoles() const;
  int gameStep() const { return turns_.gameStep; }
  int finishGameCount() const { return turns_.finishGameCount; }
  int startPlayerIndex() const { return turns_.startPlayerIndex; }
  int curPlayerIndex() const { return turns_.curPlayerIndex; }
  // Every seat finished, or the round limit ranked the rest.
  bool isSettled() const { return settled_; }
  bool isAllDealt() const;
  const std::vector<PlayedMove>& history() const { return history_; }

  // The board state string of the match; "" during its first round.
  std::string boardState() const;
  MatchResult result() const;

  // Every piece lands on its hole.
  void dealAll();
  // One piece lands on `hole`, an empty hole, in the deal.
  void landPiece(int pieceIndex, int hole);
  // Every piece off the board, keeping the hole it will land on.
  void liftAll();
  // The seat at `position` of the seat list is waiting for its move, is moving, or is done.
  void setSeatState(int position, PlayerState state);
  // The seat on turn, waiting or moving, plays its piece to an empty hole it can reach; it is
  // then done, and ranked when it has filled its target corner. False, and nothing changes,
  // when the move is not legal now.
  bool playMove(int pieceIndex, int hole);
  // The move that chooseComputerMove gave the seat on turn in this very position, played
  // without a second search: checked only for the mover's piece, on the board, and an empty
  // hole. False, and nothing changes, when those checks fail.
  bool playComputerMove(const ComputerMove& move);
  // The seat on turn, walled in, is done without a move.
  void passWithoutMove() { setSeatState(turns_.curPlayerIndex, PS_MOVE_DONE); }
  // Hands the turn on (see passTurn); the match is settled when the change says so.
  TurnChange pass();
  // The seat at `position` of the seat list has finished in that place and round.
  void recordFinish(int position, int place, int round);
  // The lone person left (isLonePersonLeft) stops: placed last, in the round under way, and the
  // match is settled. False, and nothing changes, when the person is not alone.
  bool finishLonePerson();
  // The seat at `position` of the seat list waits for its move again and has no result.
  void resetSeat(int position);
  // The same seats again from the start: pieces home, off the board and never having left home,
  // counters, states, results and history cleared.
  void restart();
  // Takes the last move back: the match is exactly as it was before it. False when there is
  // no move to take back.
  bool takeBack();
  // Undo: takes back the last move of a person and every move after it, so that the same person
  // is on turn again, waiting for a move, in exactly the match before their move. False, and
  // nothing changes, when no person has moved since the match was made or read.
  bool takeBackToPerson();
  bool canTakeBackToPerson() const { return lastPersonMove() >= 0; }

  // The empty string when the match is sound, else what is wrong: a consistent position, seats
  // 0..5 each once, pieces only of the listed seats, the seat on turn and the opening seat in
  // the list. Debug builds check it after every change and stop on a fault.
  std::string consistencyFault() const;

 private:
  // Whether the seat on turn may move the piece now (not yet whether it reaches the hole).
  bool mayMove(int pieceIndex, int hole) const;
  void applyMove(int pieceIndex, std::vector<int> path);
  void debugCheck() const;
  // The index in the history of the last move a person made, or -1.
  int lastPersonMove() const;

  Position position_;
  MatchTurns turns_;
  bool settled_ = false;
  FinishRule rule_ = FinishRule::OwnPieces;
  std::vector<PlayedMove> history_;
};
