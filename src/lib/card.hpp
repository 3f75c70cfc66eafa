#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "lib/error.hpp"

namespace rummy {

// clang-format off
enum class Rank : std::uint8_t {
  Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King
};
// clang-format on

/// A card of the suit `Joker` is a printed joker, whatever its rank.
enum class Suit : std::uint8_t { Spades, Clubs, Diamonds, Hearts, Joker };

inline constexpr std::size_t kRankCount = 13;
inline constexpr std::size_t kPlainSuitCount = 4;
inline constexpr std::size_t kHandSize = 13;

struct Card {
  Rank rank;
  Suit suit;

  /// Parses a rank letter followed by a suit letter, as in "TD".
  static std::expected<Card, RummyError> from_str(std::string_view text);

  friend constexpr bool operator==(Card, Card) = default;
};

/// A hand, a meld or a pile. The top of a pile is its last card.
using Cards = std::vector<Card>;

/// Parses one of the letters "A23456789TJQK".
std::expected<Rank, RummyError> rank_from_str(std::string_view text);

std::string to_string(Rank rank);
std::string to_string(Suit suit);
std::string to_string(Card card);

}  // namespace rummy
