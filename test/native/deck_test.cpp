/*
 * Checks the 48-card deck, which lacks tens, and the test for a complete one, which must ignore
 * order but notice a missing, extra, repeated or foreign card.
 */
#include "deck_validation/deck.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support.hpp"

namespace rummy::deck_validation {
namespace {

TEST(Deck, HasFourSuitsWithoutTens) {
  EXPECT_EQ(generate_complete_deck(), cards("AS 2S 3S 4S 5S 6S 7S 8S 9S JS QS KS "
                                            "AC 2C 3C 4C 5C 6C 7C 8C 9C JC QC KC "
                                            "AD 2D 3D 4D 5D 6D 7D 8D 9D JD QD KD "
                                            "AH 2H 3H 4H 5H 6H 7H 8H 9H JH QH KH"));
}

TEST(Deck, IsCompleteOnlyWithEachCardOnce) {
  Cards deck = generate_complete_deck();
  // Besides changing the order, this brings the Ace of Spades to the back, where pop_back can
  // remove it.
  std::ranges::reverse(deck);
  EXPECT_TRUE(is_complete_deck(deck));
  EXPECT_FALSE(is_complete_deck({}));

  // The deck without its Ace of Spades, and with these in its place.
  deck.pop_back();
  // "2S" restores the size of 48 but doubles a card, so counting alone would not do; the last
  // choice is a full deck plus four tens.
  for (const char* instead : {"", "2S", "TS", "AJ", "AS AS", "AS TS TC TD TH"}) {
    Cards altered = cards(instead);
    altered.insert(altered.end(), deck.begin(), deck.end());
    EXPECT_FALSE(is_complete_deck(altered)) << instead;
  }
}

}  // namespace
}  // namespace rummy::deck_validation
