/*
 * XORs one key per piece on the board, so the order of the piece list does not matter.
 */
#include "game/rules/ZobristKeys.h"

namespace zobrist {

std::uint64_t positionKey(const Position& position) {
  std::uint64_t key = 0;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.onBoard)
      key ^= pieceKey(piece.hole, piece.seat);
  }
  return key;
}

}  // namespace zobrist
