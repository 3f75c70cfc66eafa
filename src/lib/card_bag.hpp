#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "lib/card.hpp"
#include "lib/meld.hpp"

namespace rummy {

/// A set of natural cards. Each suit has a lane of 16 bits, and a card is the bit of its ace-high
/// sequence value, so shifting left by one gives the next card of a run:
///
///     bit   15  14  13  12  11  10   9 ...  2   1   0
///     card   -   A   K   Q   J   T   9 ...  2  (A)  -
///
/// Bit 1 is set only by `with_low_aces`. The empty bits keep runs from crossing lanes.
using CardMask = std::uint64_t;

inline constexpr std::size_t kLaneWidth = 16;
inline constexpr std::size_t kAceDistance = kHighAceValue - kLowAceValue;
inline constexpr CardMask kEveryLane = 0x0001'0001'0001'0001;
inline constexpr CardMask kHighAces = kEveryLane << kHighAceValue;
inline constexpr CardMask kLowAces = kEveryLane << kLowAceValue;

/// `card` must be of a plain suit.
constexpr CardMask mask_of(Card card) {
  const std::size_t lane = kLaneWidth * std::to_underlying(card.suit);
  return CardMask{1} << (lane + sequence_value(card.rank, /*ace_high=*/true));
}

/// The lowest card of the first suit in `cards`.
constexpr CardMask first_of(CardMask cards) { return cards & -cards; }

/// The sequence value of the first of `cards`.
constexpr std::size_t value_of(CardMask cards) {
  return static_cast<std::size_t>(std::countr_zero(cards)) % kLaneWidth;
}

/// Those of `cards` that share the suit of the first.
constexpr CardMask first_suit_of(CardMask cards) {
  const CardMask lane_start = first_of(cards) >> value_of(cards);
  return cards & ((lane_start << kLaneWidth) - lane_start);
}

/// The rank of the first of `cards`.
constexpr Rank rank_of(CardMask cards) {
  return static_cast<Rank>((value_of(cards) - kLowAceValue) % kRankCount);
}

/// Shows each Ace at the low end of its lane as well.
constexpr CardMask with_low_aces(CardMask cards) {
  return cards | ((cards & kHighAces) >> kAceDistance);
}

/// Moves each low Ace back to its own bit.
constexpr CardMask without_low_aces(CardMask cards) {
  return (cards & ~kLowAces) | ((cards & kLowAces) << kAceDistance);
}

/// The natural cards of one hand, equal cards counted.
class CardBag {
 public:
  /// Adds one copy of each of `cards`.
  constexpr void add(CardMask cards) {
    CardMask carry = cards;
    for (CardMask& digit : digits_) {
      digit ^= carry;
      carry &= ~digit;
    }
  }

  /// Removes one copy of each of `cards`, which must all be in the bag.
  constexpr void remove(CardMask cards) {
    CardMask borrow = cards;
    for (CardMask& digit : digits_) {
      digit ^= borrow;
      borrow &= digit;
    }
  }

  /// The cards of which there is at least one copy.
  [[nodiscard]] constexpr CardMask distinct() const {
    CardMask cards = 0;
    for (const CardMask digit : digits_) cards |= digit;
    return cards;
  }

 private:
  // All counts in binary, side by side: digits_[i] holds bit i of each. The largest is a whole
  // hand of equal cards.
  std::array<CardMask, std::bit_width(kHandSize)> digits_{};
};

}  // namespace rummy
