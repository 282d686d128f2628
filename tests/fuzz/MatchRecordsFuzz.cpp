// Any settings file: the level, the records and the stored match with its finishing places as
// GameData and the records read them; the stored match is then played, with undo taken again
// and again, and its end counted in the records. Never crashes; the level is one the game
// knows; records never have more wins than matches nor fall; an undo gives back exactly the
// match before the person's move; a settled match with one person counts once.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/rules/Match.h"
#include "game/rules/MoveSearch.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Plies played at most; undo counts as one, so the run is bounded whatever the input.
constexpr int kMostPlies = 60;

// The choices of the run come from the input's own bytes.
class Choices {
 public:
  explicit Choices(std::string_view text) : text_(text) {}
  unsigned next() {
    if (text_.empty())
      return 0;
    const auto value = static_cast<unsigned char>(text_[at_++ % text_.size()]);
    return value + 31 * static_cast<unsigned>(at_);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::vector<std::pair<int, int>> movesOnTurn(const Match& match) {
  std::vector<std::pair<int, int>> moves;
  const SeatTurn* seat = match.seatOnTurn();
  if (seat == nullptr)
    return moves;
  const Position& position = match.position();
  MoveSearch search;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != seat->seatIndex || !piece.onBoard)
      continue;
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    for (const std::int16_t hole : search.touchedHoles())
      moves.emplace_back(i, hole);
  }
  return moves;
}

// The one person's finish in a settled match, as the records count it.
bool lonePerson(const Match& match, PersonFinish& finish) {
  int people = 0;
  for (const SeatTurn& seat : match.seats()) {
    if (seat.playerType != PT_HUMAN)
      continue;
    ++people;
    finish = {seat.seatIndex, seat.completeOrder, seat.completeStep,
              static_cast<int>(match.seats().size())};
  }
  return people == 1 && finish.place >= 1;
}

void checkRecords() {
  for (int seats = MatchRecords::kMinSeats; seats <= MatchRecords::kMaxSeats; ++seats) {
    const SeatCountRecord record = MatchRecords::read(seats);
    fuzz::check(record.played >= 0 && record.won >= 0 && record.bestRounds >= 0,
                "records are never negative");
    fuzz::check(record.won <= record.played, "never more wins than matches");
  }
}

void playWithUndo(Match match, Choices& choices) {
  match.dealAll();
  // The match before each person's move that can still be taken back.
  std::vector<Match> beforePersonMoves;
  for (int ply = 0; ply < kMostPlies && !match.isSettled(); ++ply) {
    const SeatTurn* seat = match.seatOnTurn();
    if (seat == nullptr)
      break;
    if (seat->playerType == PT_HUMAN && choices.next() % 4 == 0 && match.canTakeBackToPerson()) {
      fuzz::check(!beforePersonMoves.empty(), "an undo has a person's move to take back");
      fuzz::check(match.takeBackToPerson(), "an undo that can be made is made");
      fuzz::check(match.position() == beforePersonMoves.back().position() &&
                      match.turns() == beforePersonMoves.back().turns(),
                  "an undo gives back the match before the person's move");
      beforePersonMoves.pop_back();
      continue;
    }
    const std::vector<std::pair<int, int>> moves = movesOnTurn(match);
    if (moves.empty()) {
      match.passWithoutMove();
    } else {
      if (seat->playerType == PT_HUMAN)
        beforePersonMoves.push_back(match);
      const auto& [piece, hole] = moves[choices.next() % moves.size()];
      fuzz::check(match.playMove(piece, hole), "a move the search found is legal");
    }
    match.pass();
  }
  fuzz::check(match.consistencyFault().empty(), "the match stays sound");
  PersonFinish finish;
  if (!match.isSettled() || !lonePerson(match, finish))
    return;
  const SeatCountRecord before = MatchRecords::read(finish.seatCount);
  MatchRecords::count(finish);
  const SeatCountRecord after = MatchRecords::read(finish.seatCount);
  fuzz::check(
      after.played >= before.played && static_cast<long long>(after.played) <= before.played + 1LL,
      "a settled match counts once");
  fuzz::check(after.won <= after.played, "never more wins than matches");
}

}  // namespace

// The store holds the settings text in memory; SettingsStore's own target covers the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::silenceLog();
  const std::string_view text = fuzz::textOf(data, size);
  engine::SettingsStore store = engine::SettingsStore::fromText(text);
  engine::changeBackends([&](engine::Backends& b) { b.settings = &store; });
  GameData* gameData = GameData::getInstance();
  const ComputerLevel level = gameData->getComputerLevel();
  fuzz::check(computerLevelFromInt(level) == level, "the level is one the game knows");
  checkRecords();
  std::string fault;
  const std::optional<Match> stored = gameData->readIncompleteGame(fault);
  fuzz::check(stored.has_value() == (gameData->isExistIncompleteGame() && fault.empty()),
              "a stored match is read or rejected with a fault");
  if (stored) {
    for (const SeatTurn& seat : stored->seats()) {
      fuzz::check(!seat.isFinished() ||
                      (seat.completeOrder >= 1 && seat.completeOrder <= stored->finishGameCount()),
                  "a finished seat's place is among the finished");
    }
    Choices choices(text);
    playWithUndo(*stored, choices);
  }
  checkRecords();
  GameData::releaseInstance();
  engine::changeBackends([](engine::Backends& b) { b.settings = nullptr; });
  return 0;
}
