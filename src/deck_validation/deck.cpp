/*
 * Builds the reference deck suit by suit, and recognises any other deck by comparing it with that
 * one.
 */
#include "deck_validation/deck.hpp"

#include <algorithm>

namespace rummy::deck_validation {

Cards generate_complete_deck() {
  Cards deck;
  deck.reserve(kDeckSize);
  for (std::size_t suit = 0; suit < kPlainSuitCount; ++suit) {
    for (std::size_t rank = 0; rank < kRankCount; ++rank) {
      const Card card{static_cast<Rank>(rank), static_cast<Suit>(suit)};
      if (card.rank != Rank::Ten) deck.push_back(card);
    }
  }
  return deck;
}

bool is_complete_deck(std::span<const Card> cards) {
  // Duplicates count too: 48 cards with one repeated and one missing are rejected.
  return std::ranges::is_permutation(cards, generate_complete_deck());
}

}  // namespace rummy::deck_validation
