#pragma once

#include <optional>
#include <span>

#include "lib/card.hpp"
#include "lib/points.hpp"

namespace rummy {

/// Whether `hand` is 13 cards that all lie in melds, with at least two sequences, one of them pure.
bool is_completed_hand(std::span<const Card> hand, std::optional<Card> designated_joker);

/// Both lists keep the order in which the cards were given.
struct CompletedHand {
  Cards completed_hand;
  Cards remaining_cards;
};

/// Finds a complete hand in 13 or 14 cards. Of 14, the last card that can be spared remains.
std::optional<CompletedHand> completed_hand_exists(std::span<const Card> cards,
                                                   std::optional<Card> designated_joker);

/// The penalty for holding `hand`: 0 if it is complete, otherwise the points of its natural cards.
/// A pure sequence is exempt only if every other card of the 13 lies in a set.
Points score(std::span<const Card> hand, std::optional<Card> designated_joker);

}  // namespace rummy
