#include "game/rules/StrongSearch.h"

#include <algorithm>
#include <climits>

#include "game/rules/BoardTables.h"
#include "game/rules/StrongPlayer.h"

namespace {

// The ten holes of a corner lie 0, 1, 1, 2, 2, 2, 3, 3, 3, 3 steps from its tip.
constexpr int kHomeStepSum = 20;
constexpr int kCornerDepth = 3;
constexpr int kHomeScore = -1'000'000;
constexpr int kHomeEarlier = 1'000;
// A rival piece walled in the target corner costs as much as thirty steps.
constexpr int kWalledGuestCharge = 30;
// At most this many first moves go on to the third move, and fewer when there are many first
// moves: the cost of the third move grows with both.
constexpr int kWidestBeam = 10;
constexpr int kBeamBudget = 1'500;

int tipOf(int seatIndex) {
  const auto& tip = board_tables::area_grids[targetSeat(seatIndex)][0];
  return holeIndex(tip[0], tip[1]);
}

// The one other seat that has pieces and has not filled its corner, or -1 when there are more
// or none.
int rivalOf(const Position& position, int seatIndex) {
  std::array<int, kSeatCount> pieces{};
  std::array<int, kSeatCount> home{};
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    const auto seat = static_cast<std::size_t>(piece.seat);
    ++pieces[seat];
    if (strong_player::stepDistance(piece.hole, tipOf(piece.seat)) <= kCornerDepth)
      ++home[seat];
  }
  int rival = -1;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    if (seat == seatIndex || pieces[k] == 0 || home[k] == pieces[k])
      continue;
    if (rival >= 0)
      return -1;
    rival = seat;
  }
  return rival;
}

}  // namespace

StrongSearch::StrongSearch(const Position& position, int seatIndex) : seat_(seatIndex) {
  rival_ = rivalOf(position, seatIndex);
  const int tip = tipOf(seatIndex);
  const int rivalTip = rival_ >= 0 ? tipOf(rival_) : tip;
  for (int hole = 0; hole < kGridCellCount; ++hole) {
    const auto k = static_cast<std::size_t>(hole);
    steps_[k] = static_cast<std::int16_t>(strong_player::stepDistance(hole, tip));
    rivalSteps_[k] = static_cast<std::int16_t>(strong_player::stepDistance(hole, rivalTip));
  }
  std::copy(position.statusArray(), position.statusArray() + kGridCellCount, status_.begin());
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    const auto hole = static_cast<std::size_t>(piece.hole);
    if (!piece.onBoard)
      continue;
    if (piece.seat == seatIndex && count_ < kAreaHoleCount) {
      pieceIndex_[count_] = i;
      holes_[count_++] = piece.hole;
      totalSteps_ += steps_[hole];
    } else if (piece.seat == rival_ && rivalCount_ < kAreaHoleCount) {
      rivalHoles_[rivalCount_++] = piece.hole;
      if (steps_[hole] <= kCornerDepth)
        guests_[guestCount_++] = piece.hole;
    }
  }
}

int StrongSearch::cost() const {
  return count_ == 0 ? 0 : totalSteps_ - kHomeStepSum;
}

StrongSearch::Choice StrongSearch::choose(int excludedHole) {
  rateFirstMoves(excludedHole);
  if (candidateCount_ == 0)
    return {};
  rateBeam();
  const auto first = candidates_.begin();
  const auto best = std::min_element(first, first + candidateCount_, isBetter);
  return {pieceIndex_[static_cast<std::size_t>(best->own)], best->destination};
}

bool StrongSearch::isBetter(const Candidate& a, const Candidate& b) {
  if (a.triple != b.triple)
    return a.triple < b.triple;
  if (a.pair != b.pair)
    return a.pair < b.pair;
  if (a.single != b.single)
    return a.single < b.single;
  return a.order < b.order;
}

void StrongSearch::rateFirstMoves(int excludedHole) {
  candidateCount_ = 0;
  for (std::size_t own = 0; own < count_; ++own) {
    const int origin = holes_[own];
    searches_[0].searchPiece(status_.data(), origin / kGridSize, origin % kGridSize);
    for (const std::int16_t destination : searches_[0].touchedHoles()) {
      if (destination == excludedHole)
        continue;
      move(own, destination);
      Candidate& candidate = candidates_[static_cast<std::size_t>(candidateCount_)];
      candidate = {static_cast<int>(own), destination, candidateCount_, 0, 0, totalSteps_, 0, {}};
      if (rival_ >= 0 && !finished(totalSteps_)) {
        candidate.reply = rivalBestReply();
        candidate.charge = candidate.reply.gain + kWalledGuestCharge * walledGuests();
      }
      playReply(candidate.reply, true);
      candidate.pair = lookahead(1, 1) + candidate.charge;
      // Among several other seats the second move of a plan rarely survives their moves, so
      // where the first move leaves the pieces counts as much.
      if (rival_ < 0 && candidate.pair > kHomeScore / 2)
        candidate.pair += totalSteps_;
      playReply(candidate.reply, false);
      move(own, origin);
      ++candidateCount_;
    }
  }
}

void StrongSearch::rateBeam() {
  if (rival_ < 0)
    return;
  const int beam = std::clamp(kBeamBudget / candidateCount_, 1, kWidestBeam);
  const auto first = candidates_.begin();
  const auto end = first + std::min(beam, candidateCount_);
  std::partial_sort(first, end, first + candidateCount_, isBetter);
  for (auto it = first; it != end; ++it) {
    const auto own = static_cast<std::size_t>(it->own);
    const int origin = holes_[own];
    move(own, it->destination);
    playReply(it->reply, true);
    it->triple = lookahead(2, 1) + it->charge;
    playReply(it->reply, false);
    move(own, origin);
  }
  // The moves outside the beam must not win on their triple of 0.
  for (auto it = end; it != first + candidateCount_; ++it)
    it->triple = INT_MAX;
}

void StrongSearch::move(std::size_t own, int to) {
  const auto from = static_cast<std::size_t>(holes_[own]);
  status_[from] = GRID_EMPTY;
  status_[static_cast<std::size_t>(to)] = seat_;
  totalSteps_ += steps_[static_cast<std::size_t>(to)] - steps_[from];
  holes_[own] = to;
}

void StrongSearch::playReply(const Reply& reply, bool forward) {
  if (reply.from < 0)
    return;
  status_[static_cast<std::size_t>(forward ? reply.from : reply.to)] = GRID_EMPTY;
  status_[static_cast<std::size_t>(forward ? reply.to : reply.from)] = rival_;
}

// Ten pieces on the ten holes of the corner: no other ten holes lie as near its tip.
bool StrongSearch::finished(int steps) const {
  return count_ == kAreaHoleCount && steps == kHomeStepSum;
}

// The lowest score reachable with `moves` more moves when `made` have been made.
int StrongSearch::lookahead(int moves, int made) {
  if (finished(totalSteps_))
    return kHomeScore + kHomeEarlier * made;
  if (moves == 0)
    return totalSteps_;
  const int finishingNext = kHomeScore + kHomeEarlier * (made + 1);
  MoveSearch& search = searches_[static_cast<std::size_t>(made)];
  int best = INT_MAX;
  for (std::size_t own = 0; own < count_; ++own) {
    const int origin = holes_[own];
    const int others = totalSteps_ - steps_[static_cast<std::size_t>(origin)];
    search.searchPiece(status_.data(), origin / kGridSize, origin % kGridSize);
    for (const std::int16_t destination : search.touchedHoles()) {
      int score = 0;
      if (moves == 1) {
        // The last move: no later search reads the grid, so it is only counted.
        score = others + steps_[static_cast<std::size_t>(destination)];
        if (finished(score))
          return finishingNext;
      } else {
        move(own, destination);
        score = lookahead(moves - 1, made + 1);
        move(own, origin);
        if (score == finishingNext)
          return score;
      }
      best = std::min(best, score);
    }
  }
  // Walled in: the seat passes.
  return best == INT_MAX ? totalSteps_ : best;
}

// The rival's move that brings its pieces the most steps nearer its tip; the first found on a tie.
StrongSearch::Reply StrongSearch::rivalBestReply() {
  Reply best;
  MoveSearch& search = searches_[2];
  for (std::size_t i = 0; i < rivalCount_; ++i) {
    const int origin = rivalHoles_[i];
    search.searchPiece(status_.data(), origin / kGridSize, origin % kGridSize);
    for (const std::int16_t destination : search.touchedHoles()) {
      const int gain = rivalSteps_[static_cast<std::size_t>(origin)] -
                       rivalSteps_[static_cast<std::size_t>(destination)];
      if (best.from < 0 || gain > best.gain)
        best = {gain, origin, destination};
    }
  }
  // Only a gain is charged; a rival with nothing better loses nothing by it.
  best.gain = std::max(0, best.gain);
  return best;
}

// The rival's pieces in the target corner that cannot leave it in one move.
int StrongSearch::walledGuests() {
  int walled = 0;
  MoveSearch& search = searches_[2];
  for (std::size_t i = 0; i < guestCount_; ++i) {
    const int origin = guests_[i];
    search.searchPiece(status_.data(), origin / kGridSize, origin % kGridSize);
    bool leaves = false;
    for (const std::int16_t destination : search.touchedHoles())
      leaves = leaves || steps_[static_cast<std::size_t>(destination)] > kCornerDepth;
    walled += leaves ? 0 : 1;
  }
  return walled;
}
