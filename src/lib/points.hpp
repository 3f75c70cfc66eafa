#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "lib/card.hpp"

namespace rummy {

/// Penalty points: lower is better.
using Points = std::uint32_t;

/// What a card of this rank costs, unless it is a joker.
constexpr Points points_of(Rank rank) {
  constexpr std::array<Points, kRankCount> kPoints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
  return kPoints[std::to_underlying(rank)];
}

}  // namespace rummy
