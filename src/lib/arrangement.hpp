#pragma once

// The exhaustive search. It defines what laying a hand down means, and the tests hold the pruned
// search to it. It takes milliseconds, so nothing that a server calls may use it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lib/card.hpp"

namespace rummy {

/// A group that is both a sequence and a set (one card with jokers) counts as a sequence. Any
/// joker makes a sequence impure, even a wild card in its natural place.
enum class SetType : std::uint8_t { ImpureSequence, PureSequence, Triplet };

/// One meld, its cards in hand order.
struct GameSet {
  Cards cards;
  SetType set_type;
};

/// Melds that hold each card of a hand exactly once, ordered by their first position in the hand.
using Arrangement = std::vector<GameSet>;

/// Every choice of `k` of `cards`, in lexicographic order of their positions.
std::vector<Cards> combinations(std::span<const Card> cards, std::size_t k);

/// Every way to lay down all of a 13-card hand; none for a hand of another size. Equal cards are
/// told apart by position, so they give arrangements that look alike.
std::vector<Arrangement> find_all_possible_arrangements(std::span<const Card> hand,
                                                        std::optional<Card> designated_joker);

}  // namespace rummy
