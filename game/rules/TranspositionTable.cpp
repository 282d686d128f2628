/*
 * The low bits of a key pick the slot, and the full key kept there tells a hit from another
 * position sharing that slot.
 */
#include "game/rules/TranspositionTable.h"

TranspositionTable::TranspositionTable(int bits)
    : slots_(std::size_t{1} << bits), mask_((std::uint64_t{1} << bits) - 1) {}

const TranspositionTable::Entry* TranspositionTable::find(std::uint64_t key) const {
  const Entry& entry = slots_[static_cast<std::size_t>(key & mask_)];
  return entry.bound != kNone && entry.key == key ? &entry : nullptr;
}

void TranspositionTable::store(const Entry& entry) {
  slots_[static_cast<std::size_t>(entry.key & mask_)] = entry;
}
