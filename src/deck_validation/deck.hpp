#pragma once

#include <cstddef>
#include <span>

#include "lib/card.hpp"

namespace rummy::deck_validation {

/// Four suits of twelve ranks: a deck has no Tens and no printed jokers.
inline constexpr std::size_t kDeckSize = 48;

/// One deck, ordered by suit and then by rank.
Cards generate_complete_deck();

/// Whether `cards` are exactly one deck, in any order.
bool is_complete_deck(std::span<const Card> cards);

}  // namespace rummy::deck_validation
