#include "lib/meld.hpp"

#include <algorithm>
#include <bitset>

namespace rummy {
namespace {

/// The cards of a group that are not jokers.
struct Naturals {
  std::size_t count = 0;
  std::bitset<kRankCount> ranks;
  std::bitset<kPlainSuitCount> suits;
};

Naturals naturals_of(std::span<const Card> group, std::optional<Card> designated_joker) {
  Naturals naturals;
  for (const Card card : group) {
    if (is_joker(card, designated_joker)) continue;
    ++naturals.count;
    naturals.ranks.set(std::to_underlying(card.rank));
    naturals.suits.set(std::to_underlying(card.suit));
  }
  return naturals;
}

/// Whether some window of the scale, as long as the group, holds each natural card in a place of
/// its own. The jokers then take the places left.
bool check_sequence_with_ace_value(const Naturals& naturals, std::size_t joker_count,
                                   bool ace_high) {
  if (naturals.count == 0 || naturals.ranks.count() != naturals.count) return false;
  const std::size_t top = ace_high ? kHighAceValue : kRankCount;
  std::size_t lowest = top;
  std::size_t highest = 0;
  for (std::size_t rank = 0; rank < kRankCount; ++rank) {
    if (!naturals.ranks[rank]) continue;
    const std::size_t value = sequence_value(static_cast<Rank>(rank), ace_high);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  const std::size_t total = naturals.count + joker_count;
  return total <= top && highest - lowest < total;
}

}  // namespace

bool is_valid_sequence(std::span<const Card> group, std::optional<Card> designated_joker) {
  if (group.size() < kMinMeldSize) return false;
  const Naturals naturals = naturals_of(group, designated_joker);
  const std::size_t joker_count = group.size() - naturals.count;
  return naturals.suits.count() == 1 &&
         (check_sequence_with_ace_value(naturals, joker_count, /*ace_high=*/false) ||
          check_sequence_with_ace_value(naturals, joker_count, /*ace_high=*/true));
}

bool is_valid_triplet(std::span<const Card> group, std::optional<Card> designated_joker) {
  if (group.size() < kMinMeldSize || group.size() > kMaxSetSize) return false;
  const Naturals naturals = naturals_of(group, designated_joker);
  return naturals.ranks.count() == 1 && naturals.suits.count() == naturals.count;
}

}  // namespace rummy
