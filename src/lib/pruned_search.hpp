#pragma once

#include <optional>
#include <span>

#include "lib/card.hpp"
#include "lib/points.hpp"

namespace rummy {

/// All that the rules need to know about the arrangements of a hand.
struct Verdict {
  /// Some arrangement has a pure sequence and a second sequence.
  bool is_complete = false;
  /// For an incomplete hand, the most points in a pure sequence that leaves nothing but sets
  /// beside it; 0 if there is no such sequence.
  Points melded_points = 0;
};

/// Judges a hand as a look at `find_all_possible_arrangements` would, in microseconds and without
/// allocating.
Verdict judge_hand(std::span<const Card, kHandSize> hand, std::optional<Card> designated_joker);

}  // namespace rummy
