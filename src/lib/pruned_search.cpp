#include "lib/pruned_search.hpp"

// Only arrangements with a pure sequence matter, so the search tries each pure sequence and asks
// how the rest of the hand can be melded.
//
// Jokers are interchangeable, so it counts them instead of placing them: each meld takes the
// fewest that it needs, and the spare ones must find room at the end.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "lib/card_bag.hpp"
#include "lib/meld.hpp"

namespace rummy {
namespace {

// A longer pure sequence splits into two, and that arrangement is at least as good.
constexpr std::size_t kLongestPureSequence = (2 * kMinMeldSize) - 1;

// What the pure sequence leaves would fit into one meld. So no other sequence can grow too long,
// and any of them has room for all the spare jokers.
static_assert(kHandSize - kMinMeldSize <= kMaxMeldSize);

/// How the cards beside the pure sequence can be melded, from worst to best.
enum class Cover : std::uint8_t { Impossible, SetsOnly, WithSequence };

/// The cards not yet melded, and what the melds beside the pure sequence offer to spare jokers.
struct Rest {
  CardBag naturals;
  std::size_t jokers = 0;
  std::size_t room_in_sets = 0;
  bool has_sequence = false;
};

/// Whether one of `cards` can join no meld. Any meld has a stretch of three around each of its
/// cards, so it is enough to look for two companions, each a card or a joker.
bool has_stranded_card(CardMask cards, std::size_t jokers) {
  if (jokers >= 2) return false;
  const auto both = [jokers](CardMask a, CardMask b) { return jokers == 0 ? a & b : a | b; };

  const CardMask line = with_low_aces(cards);
  const CardMask in_run = line & (both(line << 2U, line << 1U) | both(line << 1U, line >> 1U) |
                                  both(line >> 1U, line >> 2U));

  const CardMask a = std::rotl(cards, kLaneWidth);
  const CardMask b = std::rotl(a, kLaneWidth);
  const CardMask c = std::rotl(b, kLaneWidth);
  const CardMask in_set = both(a, b) | both(a, c) | both(b, c);

  return (cards & ~without_low_aces(in_run) & ~in_set) != 0;
}

Cover cover(const Rest& rest);

/// Lays down the natural cards `meld` with `jokers` jokers, if there are that many left.
Cover lay_down(Rest rest, CardMask meld, std::size_t jokers) {
  if (jokers > rest.jokers) return Cover::Impossible;
  rest.jokers -= jokers;
  rest.naturals.remove(meld);
  return cover(rest);
}

/// Tries `card` in a set with each choice of its rank's other suits. The empty choice is left out
/// because one card with jokers is a sequence.
Cover try_sets(const Rest& rest, CardMask card) {
  const CardMask partners = rest.naturals.distinct() & (kEveryLane << value_of(card)) & ~card;
  Cover best = Cover::Impossible;
  for (CardMask choice = partners; choice != 0 && best != Cover::WithSequence;
       choice = (choice - 1) & partners) {
    const auto naturals = static_cast<std::size_t>(std::popcount(card | choice));
    const std::size_t size = std::max(naturals, kMinMeldSize);
    Rest next = rest;
    next.room_in_sets += kMaxSetSize - size;
    best = std::max(best, lay_down(next, card | choice, size - naturals));
  }
  return best;
}

/// Whether the rest can be melded with the lowest one, two or more cards of `line` as a sequence.
///
/// No sequence needs to pass over a card that is held: it could trade its joker for that card with
/// the meld that has it. If that left the other meld only jokers, they would be spare.
bool try_sequences(Rest rest, CardMask line) {
  rest.has_sequence = true;
  CardMask meld = 0;
  for (std::size_t naturals = 1; line != 0; ++naturals, line ^= first_of(line)) {
    meld |= first_of(line);
    const std::size_t size = std::max(value_of(line) - value_of(meld) + 1, kMinMeldSize);
    if (lay_down(rest, without_low_aces(meld), size - naturals) == Cover::WithSequence) return true;
  }
  return false;
}

Cover cover(const Rest& rest) {
  const CardMask cards = rest.naturals.distinct();
  if (cards == 0) {
    if (rest.has_sequence) return Cover::WithSequence;
    return rest.jokers <= rest.room_in_sets ? Cover::SetsOnly : Cover::Impossible;
  }
  if (has_stranded_card(cards, rest.jokers)) return Cover::Impossible;

  // Some meld must hold the first card. It is the lowest of its suit, so a sequence with it starts
  // there or at the low Ace.
  const CardMask suit = first_suit_of(cards);
  const bool has_ace = (suit & kHighAces) != 0;
  if (try_sequences(rest, suit) ||
      (has_ace && try_sequences(rest, with_low_aces(suit) & ~kHighAces))) {
    return Cover::WithSequence;
  }
  return try_sets(rest, first_of(cards));
}

Points points_in(CardMask cards) {
  Points points = 0;
  for (; cards != 0; cards ^= first_of(cards)) points += points_of(rank_of(cards));
  return points;
}

}  // namespace

Verdict judge_hand(std::span<const Card, kHandSize> hand, std::optional<Card> designated_joker) {
  Rest whole;
  for (const Card card : hand) {
    if (is_joker(card, designated_joker)) {
      ++whole.jokers;
    } else {
      whole.naturals.add(mask_of(card));
    }
  }

  Verdict verdict;
  const CardMask cards = with_low_aces(whole.naturals.distinct());
  CardMask run_starts = cards & (cards >> 1U);
  for (std::size_t length = kMinMeldSize; length <= kLongestPureSequence; ++length) {
    run_starts &= cards >> (length - 1);
    for (CardMask starts = run_starts; starts != 0; starts ^= first_of(starts)) {
      const CardMask start = first_of(starts);
      const CardMask pure_sequence = without_low_aces((start << length) - start);
      const Cover outcome = lay_down(whole, pure_sequence, /*jokers=*/0);
      if (outcome == Cover::WithSequence) return {.is_complete = true};
      if (outcome == Cover::SetsOnly) {
        verdict.melded_points = std::max(verdict.melded_points, points_in(pure_sequence));
      }
    }
  }
  return verdict;
}

}  // namespace rummy
