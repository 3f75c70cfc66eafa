#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "lib/card.hpp"

namespace rummy {

inline constexpr std::size_t kMinMeldSize = 3;
inline constexpr std::size_t kMaxSetSize = 4;
inline constexpr std::size_t kMaxMeldSize = 10;

inline constexpr std::size_t kLowAceValue = 1;
inline constexpr std::size_t kHighAceValue = 14;

/// Printed jokers are always wild, and so is every card of the designated joker's rank.
constexpr bool is_joker(Card card, std::optional<Card> designated_joker) {
  return card.suit == Suit::Joker || (designated_joker && card.rank == designated_joker->rank);
}

/// A rank's place in a sequence: Two is 2, King is 13, and the Ace is 1 or 14.
constexpr std::size_t sequence_value(Rank rank, bool ace_high) {
  if (rank == Rank::Ace && ace_high) return kHighAceValue;
  return kLowAceValue + std::to_underlying(rank);
}

/// Whether `group`, in any order, is a run of three or more cards of one suit. Jokers fill gaps
/// and extend either end, but one card must be natural. No run wraps from King over Ace to Two.
bool is_valid_sequence(std::span<const Card> group, std::optional<Card> designated_joker);

/// Whether `group` is three or four cards of one rank and different suits. Jokers stand for
/// missing suits, but one card must be natural.
bool is_valid_triplet(std::span<const Card> group, std::optional<Card> designated_joker);

}  // namespace rummy
