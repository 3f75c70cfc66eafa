// Climbs towards the hands on which the pruned search is slowest, and prints them. Run it after
// changing the search, and put what it finds into run.js.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <optional>
#include <random>

#include "lib/hand.hpp"

namespace {

using namespace rummy;
using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int kClimbs = 200;
constexpr int kStepsPerClimb = 3000;

/// The best of several timings, since noise only ever adds.
Microseconds cost_of(const Cards& cards, int timings) {
  auto best = Microseconds::max();
  for (int i = 0; i < timings; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (cards.size() == kHandSize) {
      score(cards, std::nullopt);
    } else {
      completed_hand_exists(cards, std::nullopt);
    }
    best = std::min<Microseconds>(best, std::chrono::steady_clock::now() - start);
  }
  return best;
}

Card random_card(std::mt19937& random, std::size_t suits) {
  return {static_cast<Rank>(random() % kRankCount), static_cast<Suit>(random() % suits)};
}

Cards climb(std::mt19937& random, std::size_t size) {
  // Hands of few suits are rich in runs, which is where the search has work to do.
  const std::size_t suits = 1 + (random() % kPlainSuitCount);
  Cards cards(size);
  for (Card& card : cards) card = random_card(random, suits);

  Microseconds cost{};
  for (int step = 0; step < kStepsPerClimb; ++step) {
    Cards next = cards;
    for (auto changes = 1 + (random() % 2); changes > 0; --changes) {
      next[random() % size] = random_card(random, kPlainSuitCount + 1);
    }
    // Taking slightly faster hands too carries the climb across plateaus.
    if (const auto next_cost = cost_of(next, 5); next_cost > cost * 0.97) {
      cards = next;
      cost = next_cost;
    }
  }
  return cards;
}

}  // namespace

int main() {
  std::mt19937 random(std::random_device{}());
  for (const std::size_t size : {kHandSize, kHandSize + 1}) {
    Microseconds record{};
    for (int i = 0; i < kClimbs; ++i) {
      const Cards cards = climb(random, size);
      const Microseconds cost = cost_of(cards, 200);
      if (cost <= record) continue;
      record = cost;
      for (const Card card : cards) std::cout << to_string(card) << ' ';
      std::cout << ' ' << cost.count() << " µs\n";
    }
  }
}
