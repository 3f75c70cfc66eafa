#include "lib/meld.hpp"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace rummy {
namespace {

Cards without_jokers(std::span<const Card> group, std::optional<Card> designated_joker) {
  Cards naturals;
  naturals.reserve(group.size());
  std::ranges::copy_if(group, std::back_inserter(naturals),
                       [&](Card card) { return !is_joker(card, designated_joker); });
  return naturals;
}

/// Whether there is at least one card, and all cards agree in `field`.
template <class Field>
bool share(std::span<const Card> cards, Field Card::* field) {
  return !cards.empty() &&
         std::ranges::all_of(cards, [&](Card card) { return card.*field == cards[0].*field; });
}

template <class Field>
bool differ_in(std::span<const Card> cards, Field Card::* field) {
  std::bitset<kRankCount> seen;
  for (const Card card : cards) seen.set(std::to_underlying(card.*field));
  return seen.count() == cards.size();
}

/// Whether some window of the scale, as long as the group, holds each natural card in a place of
/// its own. The jokers then take the places left.
bool check_sequence_with_ace_value(std::span<const Card> naturals, std::size_t joker_count,
                                   bool ace_high) {
  if (naturals.empty() || !differ_in(naturals, &Card::rank)) return false;
  const auto value = [ace_high](Card card) { return sequence_value(card.rank, ace_high); };
  const auto [lowest, highest] = std::ranges::minmax(naturals, {}, value);
  const std::size_t total = naturals.size() + joker_count;
  const std::size_t top = ace_high ? kHighAceValue : kRankCount;
  return total <= top && value(highest) - value(lowest) < total;
}

}  // namespace

bool is_valid_sequence(std::span<const Card> group, std::optional<Card> designated_joker) {
  if (group.size() < kMinMeldSize) return false;
  const Cards naturals = without_jokers(group, designated_joker);
  const std::size_t joker_count = group.size() - naturals.size();
  return share(naturals, &Card::suit) &&
         (check_sequence_with_ace_value(naturals, joker_count, /*ace_high=*/false) ||
          check_sequence_with_ace_value(naturals, joker_count, /*ace_high=*/true));
}

bool is_valid_triplet(std::span<const Card> group, std::optional<Card> designated_joker) {
  if (group.size() < kMinMeldSize || group.size() > kMaxSetSize) return false;
  const Cards naturals = without_jokers(group, designated_joker);
  return share(naturals, &Card::rank) && differ_in(naturals, &Card::suit);
}

}  // namespace rummy
