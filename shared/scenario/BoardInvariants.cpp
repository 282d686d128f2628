/*
 * Cross-checks the board's separate records: the status array, the hole views and the piece list.
 * Pieces are compared with cells and then cells with pieces, since either side can be stale alone.
 * Each mismatch adds a phrase instead of stopping the check, so one text shows them all.
 */
#include "shared/scenario/BoardInvariants.h"

#include "game/board/GameBoard.h"

#include <map>
#include <sstream>

namespace scenario {

std::string boardFaults(const GameBoard& board) {
  std::ostringstream faults;
  const std::int32_t* status = board.getGridStatusArray();
  int holes = 0;
  for (int index = 0; index < kGridCellCount; ++index) {
    const bool hole = status[index] != GRID_OFF_BOARD;
    holes += hole ? 1 : 0;
    if (hole != board.getGridNodes().contains(index))
      faults << "cell " << index << " has status " << status[index]
             << (hole ? " but no hole view; " : " but a hole view; ");
    if (status[index] < GRID_OFF_BOARD || status[index] >= kSeatCount)
      faults << "cell " << index << " has status " << status[index] << "; ";
  }
  // Catches a hole lost from both the array and the views, where the comparison above finds
  // agreement.
  if (holes != kHoleCount)
    faults << holes << " holes; ";

  std::map<int, int> pieceAt;  // grid index -> seat
  std::map<int, int> piecesOfSeat;
  for (const Chess* piece : board.getChessList()) {
    // Counted before the on-board test, so pieces off the board still count towards their seat's
    // ten.
    ++piecesOfSeat[piece->getPlayerIndex()];
    if (!piece->getIsOnBoard())
      continue;
    // This index is used only after the range test below; a coordinate off the grid could
    // otherwise name some other cell or fall outside the array.
    const int index = GameBoard::convertGridXYToIndex(piece->getGridX(), piece->getGridY());
    if (piece->getGridX() < 0 || piece->getGridX() >= kGridSize || piece->getGridY() < 0 ||
        piece->getGridY() >= kGridSize) {
      faults << "a piece of seat " << piece->getPlayerIndex() << " is off the grid; ";
      continue;
    }
    if (!pieceAt.emplace(index, piece->getPlayerIndex()).second)
      faults << "two pieces on cell " << index << "; ";
    if (status[index] != piece->getPlayerIndex())
      faults << "cell " << index << " has status " << status[index] << " under a piece of seat "
             << piece->getPlayerIndex() << "; ";
  }
  // The other direction: a status left behind on a cell that its piece has quit shows up only
  // here.
  for (int index = 0; index < kGridCellCount; ++index)
    if (status[index] >= 0 && pieceAt.count(index) == 0)
      faults << "cell " << index << " says seat " << status[index] << " but holds no piece; ";
  // A seat without pieces has no entry in the map, so seats that take no part are not reported.
  for (const auto& [seat, count] : piecesOfSeat)
    if (count != kAreaHoleCount)
      faults << "seat " << seat << " has " << count << " pieces; ";

  faults << board.getBoardPosition().consistencyFault();

  const std::string text = faults.str();
  return text.empty() ? text : text + "board: " + board.getBoardData();
}

}  // namespace scenario
