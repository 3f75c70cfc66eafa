/*
 * Puts small groups of cards through both meld tests and compares the two answers with one
 * expected kind. The table covers the Ace at either end, gaps filled by jokers, repeated cards,
 * the size limits and the designated joker.
 */
#include "lib/meld.hpp"

#include <gtest/gtest.h>

#include "support.hpp"

namespace rummy {
namespace {

TEST(Meld, TellsSequencesAndSets) {
  // Both is needed because a single card with two or three jokers can stand for either; a fourth
  // joker makes five cards, more than a set has suits.
  enum Kind : std::uint8_t { Neither, Sequence, Set, Both };
  struct Case {
    const char* group;
    Kind kind;
    const char* joker = "";
  };
  // With 9C designated, the 9D fills the gap between 4S and 6S. A run cannot pass through the Ace,
  // so KS AS 2S is none.
  for (const auto& [group, kind, joker] : std::initializer_list<Case>{
           {"7S 5S 6S", Sequence},
           {"5S 6H 7S", Neither},
           {"AS 2S 3S", Sequence},
           {"QS KS AS", Sequence},
           {"KS AS 2S", Neither},
           {"KS 2S JJ", Neither},
           {"5S 7S JJ", Sequence},
           {"5S 8S JJ", Neither},
           {"KS AS JJ", Sequence},
           {"5S 6S 6S", Neither},
           {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS", Sequence},
           {"AS 2S 3S 4S 5S 6S 7S 8S 9S JS", Neither},
           {"2S 3S 4S 5S 6S 7S 8S 9S JS JJ", Sequence},
           {"5S 5H 5D", Set},
           {"5S 5H 5D 5C", Set},
           {"5S 5H JJ", Set},
           {"5S 5S 5H", Neither},
           {"5S 5H 5D 5C JJ", Neither},
           {"5S JJ JJ", Both},
           {"5S JJ JJ JJ", Both},
           {"5S JJ JJ JJ JJ", Sequence},
           {"JJ JJ JJ", Neither},
           {"7S 7H 7C", Neither, "7D"},
           {"4S 9D 6S", Sequence, "9C"},
           {"4S 4H 9D", Set, "9J"},
           {"2S 3S AD", Sequence, "AS"},
           {"5S 6S", Neither},
           {"5S 5H", Neither},
           {"", Neither},
       }) {
    SCOPED_TRACE(group);
    EXPECT_EQ(is_valid_sequence(cards(group), maybe_card(joker)), kind == Sequence || kind == Both);
    EXPECT_EQ(is_valid_triplet(cards(group), maybe_card(joker)), kind == Set || kind == Both);
  }
}

}  // namespace
}  // namespace rummy
