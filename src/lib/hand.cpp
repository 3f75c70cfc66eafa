/*
 * Tells whether a hand is complete, which card of 14 can be spared, and what a hand costs. The
 * search for melds is left to `judge_hand`, and all three questions reach it through one helper
 * that first checks the size.
 */
#include "lib/hand.hpp"

#include <cstddef>
#include <utility>

#include "lib/meld.hpp"
#include "lib/pruned_search.hpp"

namespace rummy {
namespace {

Verdict judge(std::span<const Card> hand, std::optional<Card> designated_joker) {
  // `first<kHandSize>()` requires at least that many cards, so the size is checked before it.
  if (hand.size() != kHandSize) return {};
  return judge_hand(hand.first<kHandSize>(), designated_joker);
}

Points full_count(std::span<const Card> cards, std::optional<Card> designated_joker) {
  Points points = 0;
  for (const Card card : cards) {
    if (!is_joker(card, designated_joker)) points += points_of(card.rank);
  }
  return points;
}

}  // namespace

bool is_completed_hand(std::span<const Card> hand, std::optional<Card> designated_joker) {
  return judge(hand, designated_joker).is_complete;
}

std::optional<CompletedHand> completed_hand_exists(std::span<const Card> cards,
                                                   std::optional<Card> designated_joker) {
  if (is_completed_hand(cards, designated_joker)) {
    return CompletedHand{Cards(cards.begin(), cards.end()), {}};
  }
  // An incomplete hand of 13 ends here too, as it has no card to spare.
  if (cards.size() != kHandSize + 1) return std::nullopt;

  // Swapping the spare card with the one before it moves the gap forward and keeps the order.
  Cards hand(cards.begin(), cards.end() - 1);
  Card spare = cards.back();
  // The spare is first card 13, counting from 0, then 12, and so on. After the first swap the hand
  // is cards 0 to 11 and 13. At gap 0 all 14 choices have failed.
  for (std::size_t gap = kHandSize; !is_completed_hand(hand, designated_joker); --gap) {
    if (gap == 0) return std::nullopt;
    std::swap(spare, hand[gap - 1]);
  }
  return CompletedHand{std::move(hand), {spare}};
}

Points score(std::span<const Card> hand, std::optional<Card> designated_joker) {
  const Verdict verdict = judge(hand, designated_joker);
  return verdict.is_complete ? 0 : full_count(hand, designated_joker) - verdict.melded_points;
}

}  // namespace rummy
