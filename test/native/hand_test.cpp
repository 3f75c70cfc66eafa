/*
 * Checks how a hand can be melded and what it costs. Each row of the main table puts one hand
 * through the search for arrangements, the test for completeness and the scoring, so the three
 * must agree. Further tests cover jokers in a second sequence, the order in which melds are
 * listed, and the choice of the card to leave out of fourteen.
 */
#include "lib/hand.hpp"

#include <gtest/gtest.h>

#include "lib/arrangement.hpp"
#include "support.hpp"

namespace rummy {
namespace {

// Two pure sequences and two sets, 3 + 4 + 3 + 3 cards. Later tests rely on the Ace standing first
// and on the hearts having a card to spare.
const std::string kComplete = "AS 2S 3S 4H 5H 6H 7H 9C 9D 9S KD KH KC";

TEST(Hand, KnownHands) {
  struct Case {
    std::string hand;
    // The thirteen spades split into runs of three or more in 28 ways. Without the undivided one,
    // and with the Ace low or high, that makes 2 * 27 = 54.
    std::size_t arrangements;
    bool is_complete;
    // The hand with 2S to 5S beside fives, sevens and kings holds 80 points. Giving the 5S to the
    // fives exempts 9 and leaves 71; keeping it exempts 14 and leaves 66, which is the score.
    Points score;
    const char* joker = "";
  };
  for (const Case& known : std::initializer_list<Case>{
           {kComplete, 1, true, 0},
           {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", 54, true, 0},
           {"5S 6S 7S 5S 6S 7S 9C 9D 9H 9S KD KH KC", 4, true, 0},
           {"JJ JJ JJ JJ JJ JJ JJ JJ 2S 3S 4S 5S 6S", 156'649, true, 0},
           // No pure sequence; a wild card spoils even its natural run.
           {"4S 5S JJ 7D 8D JJ 2C 2H 2S 2D KD KH KC", 4, false, 62},
           {"AS 2S AJ 4S 5C 5D 5H 7C 7D 7H KC KD KH", 1, false, 73},
           {"5D 6D 7D 2C 2H 2S 9C 9D 9S 9H KD KH KC", 1, false, 83, "7C"},
           // One pure sequence and sets: the best such sequence is exempt.
           {"AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD KH", 1, false, 66},
           {"2S 3S 4S 5S 5C 5D 5H 7C 7D 7H KC KD KH", 2, false, 66},
           {"QS KS AS 9C 9D 9S 2D 2H 2C 5C 5D 5H 5S", 1, false, 53},
           {"JS QS KS AS JC JD AC AD JJ 5C 5D 5H 5S", 3, false, 43},
           // One card or joker that fits nowhere makes everything count.
           {"AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD QH", 0, false, 76},
           {"2S 3S 4S 5S 9C 9D 9H 9S KC KD KH KS JJ", 1, false, 90},
           {"TS TC TD TH JS JC JD JH QS QC QD KS KC", 0, false, 130},
           {"JJ JJ JJ JJ JJ JJ JJ JJ JJ JJ JJ JJ JJ", 0, false, 0},
           {"5S 5S 5S 5S 5S 5S 5S 5S 5S 5S 5S 5S 5S", 0, false, 65},
           // Other sizes are only counted.
           {"", 0, false, 0},
           {"AS TD 7H 5J", 0, false, 11, "7C"},
           {"AS 2S 3S 4S 5S 6S 7S 8S 9S JC JD JH", 0, false, 75},
           {kComplete + " QS", 0, false, 95},
       }) {
    SCOPED_TRACE(known.hand);
    const Cards hand = cards(known.hand);
    const auto joker = maybe_card(known.joker);
    EXPECT_EQ(find_all_possible_arrangements(hand, joker).size(), known.arrangements);
    EXPECT_EQ(is_completed_hand(hand, joker), known.is_complete);
    EXPECT_EQ(score(hand, joker), known.score);
  }
}

TEST(Hand, OneCardWithJokersIsASecondSequence) {
  EXPECT_TRUE(is_completed_hand(cards("AS 2S 3S 5S JJ JJ 9C 9D 9S 9H KD KH KC"), std::nullopt));
  // The 7S makes the other three sevens wild, so the 4S can take two of them as a second sequence.
  // Without a designated joker this hand scores 66.
  EXPECT_TRUE(is_completed_hand(cards("AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD KH"), card("7S")));
}

TEST(Hand, AnArrangementListsItsMeldsInHandOrder) {
  const auto found =
      find_all_possible_arrangements(cards("9C 3S 7D 9D AS JJ 2S 9S KC 9H 4D 5D JJ"), card("KS"));
  ASSERT_FALSE(found.empty());
  const Arrangement& first = found.front();
  ASSERT_GE(first.size(), 2U);
  EXPECT_EQ(first[0].cards, cards("9C 9D JJ"));
  EXPECT_EQ(first[0].set_type, SetType::Triplet);
  // Cards stay in the order held, with the 3S first, although the run reads from the Ace.
  EXPECT_EQ(first[1].cards, cards("3S AS 2S"));
  EXPECT_EQ(first[1].set_type, SetType::PureSequence);
}

TEST(CompletedHandExists, LeavesOutTheLastCardThatCanBeSpared) {
  struct Case {
    std::string given;
    std::string hand;
    std::string remaining;
  };
  // In the fourth row either the 8H or the 4H can go, since together they make one longer run; the
  // 4H stands later, so it is left out.
  for (const auto& [given, hand, remaining] : std::initializer_list<Case>{
           {kComplete, kComplete, ""},
           {kComplete + " 9H", kComplete, "9H"},
           {"5C " + kComplete, kComplete, "5C"},
           {"8H " + kComplete, "8H AS 2S 3S 5H 6H 7H 9C 9D 9S KD KH KC", "4H"},
           // The card left over is reported even if the hand holds its twin.
           {kComplete + " 9C", kComplete, "9C"},
       }) {
    SCOPED_TRACE(given);
    const auto found = completed_hand_exists(cards(given), std::nullopt);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->completed_hand, cards(hand));
    EXPECT_EQ(found->remaining_cards, cards(remaining));
  }

  // Cuts off "AS " to leave twelve cards. The last case below contains a complete hand, but two
  // cards would have to be left over.
  const std::string twelve = kComplete.substr(3);
  for (const auto& given : {twelve, twelve + " QD", twelve + " QD QD", kComplete + " 9H KS"}) {
    EXPECT_FALSE(completed_hand_exists(cards(given), std::nullopt)) << given;
  }
}

}  // namespace
}  // namespace rummy
