// Holds the pruned search to the exhaustive one. For a longer run on other hands:
//   build/test/native_tests --gtest_filter='PrunedSearch.*' --gtest_shuffle --gtest_repeat=100

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "lib/arrangement.hpp"
#include "lib/hand.hpp"
#include "lib/meld.hpp"
#include "support.hpp"

namespace rummy {
namespace {

struct Deal {
  Cards hand;
  std::optional<Card> joker;
};

std::ostream& operator<<(std::ostream& out, const Deal& deal) {
  for (const Card card : deal.hand) out << card << ' ';
  return out << "with joker " << (deal.joker ? to_string(*deal.joker) : "none");
}

/// Dealt hands almost never have an arrangement, so these are built from melds and then damaged.
class HardHands {
 public:
  // Builds melds of exactly kHandSize cards, then swaps in jokers and stray cards, so that the
  // hand lies near the border between complete and incomplete.
  Deal next() {
    // Few ranks and suits make melds overlap and cards repeat.
    first_rank_ = below(kRankCount);
    // Half the hands draw from all ranks, the rest from a window of two to six ranks that starts
    // at first_rank_.
    rank_count_ = below(2) == 0 ? kRankCount : 2 + below(5);
    run_suit_count_ = 1 + below(kPlainSuitCount);

    Deal deal;
    const bool sets_only = below(3) == 0;
    add_run(deal.hand, 3 + below(3));
    const std::size_t first_run = deal.hand.size();
    while (deal.hand.size() != kHandSize) {
      // An overshoot drops all but the first run and tries again. Even a hand of sets only can be
      // filled: a first run of five leaves eight cards, which two sets of four take up.
      if (deal.hand.size() > kHandSize) deal.hand.resize(first_run);
      if (sets_only || below(2) == 0) {
        add_set(deal.hand, 3 + below(2));
      } else {
        add_run(deal.hand, 3 + below(5));
      }
    }

    const std::size_t jokers = below(12) == 0 ? 3 + below(5) : below(3);
    // Only the suit changes, and a position may be drawn twice, so this makes at most that many
    // jokers.
    for (std::size_t i = 0; i < jokers; ++i) deal.hand[below(kHandSize)].suit = Suit::Joker;
    // Draws of 0 and 1 change nothing, 2 replaces one card and 3 replaces two, so about half the
    // hands skip this damage.
    for (std::size_t i = below(4); i > 1; --i) deal.hand[below(kHandSize)] = any_card();
    if (below(4) == 0) deal.joker = Card{rank(below(kRankCount)), suit(below(kPlainSuitCount))};
    std::ranges::shuffle(deal.hand, random_);
    return deal;
  }

  Deal next_with_extra_card() {
    Deal deal = next();
    // The second choice repeats a held card, so that leaving out either copy gives the same
    // thirteen cards.
    deal.hand.push_back(below(2) == 0 ? any_card() : deal.hand.front());
    std::ranges::shuffle(deal.hand, random_);
    return deal;
  }

 private:
  // The remainder lets any_rank run past the last rank: with thirteen ranks, codes 11 to 14 become
  // 11, 12, 0 and 1.
  static Rank rank(std::size_t code) { return static_cast<Rank>(code % kRankCount); }
  static Suit suit(std::size_t code) { return static_cast<Suit>(code % kPlainSuitCount); }

  std::size_t below(std::size_t bound) { return random_() % bound; }
  std::size_t any_rank() { return first_rank_ + below(rank_count_); }
  Card any_card() { return {rank(any_rank()), suit(below(kPlainSuitCount))}; }

  /// Some wrap from King over Ace to Two, which neither search may accept.
  void add_run(Cards& hand, std::size_t size) {
    // When run_suit_count_ is 1, the runs of a hand share one suit and compete for the same cards.
    const Suit run_suit = suit(below(run_suit_count_));
    const std::size_t start = any_rank();
    for (std::size_t i = 0; i < size; ++i) hand.push_back({rank(start + i), run_suit});
  }

  void add_set(Cards& hand, std::size_t size) {
    const Rank set_rank = rank(any_rank());
    const std::size_t start = below(kPlainSuitCount);
    // Consecutive suit codes keep the suits of a set distinct, as its size is at most four.
    for (std::size_t i = 0; i < size; ++i) hand.push_back({set_rank, suit(start + i)});
  }

  // Without the shuffle flag the seed is fixed at 0, so each run judges the same hands.
  std::mt19937 random_{GTEST_FLAG_GET(shuffle)
                           ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                           : 0U};
  std::size_t first_rank_ = 0;
  std::size_t rank_count_ = 0;
  std::size_t run_suit_count_ = 0;
};

bool has_pure_sequence(const Arrangement& melds) {
  return std::ranges::count(melds, SetType::PureSequence, &GameSet::set_type) > 0;
}

// At least two melds must be sequences, one of them pure. Two triplets among four melds leave 4 -
// 2 = 2, which is enough.
bool qualifies(const Arrangement& melds) {
  const auto sets = std::ranges::count(melds, SetType::Triplet, &GameSet::set_type);
  return std::ssize(melds) - sets >= 2 && has_pure_sequence(melds);
}

Points full_count(const Cards& cards, std::optional<Card> joker) {
  Points points = 0;
  for (const Card card : cards) points += is_joker(card, joker) ? 0 : points_of(card.rank);
  return points;
}

// Pure sequences cost nothing even when the arrangement does not qualify; the cards of its other
// melds then count in full, except jokers.
Points worth(const Arrangement& melds, std::optional<Card> joker) {
  if (qualifies(melds)) return 0;
  Points points = 0;
  for (const GameSet& meld : melds) {
    if (meld.set_type != SetType::PureSequence) points += full_count(meld.cards, joker);
  }
  return points;
}

TEST(PrunedSearch, JudgesHardHandsLikeTheExhaustiveSearch) {
  HardHands hands;
  int complete = 0;
  int lowered = 0;
  int in_full = 0;
  for (int i = 0; i < 2000; ++i) {
    const Deal deal = hands.next();
    const auto arrangements = find_all_possible_arrangements(deal.hand, deal.joker);
    const bool is_complete = std::ranges::any_of(arrangements, qualifies);
    const Points full = full_count(deal.hand, deal.joker);
    // Starting from the full count covers a hand without arrangements.
    Points best = full;
    for (const Arrangement& melds : arrangements) best = std::min(best, worth(melds, deal.joker));

    ASSERT_EQ(is_completed_hand(deal.hand, deal.joker), is_complete) << deal;
    ASSERT_EQ(score(deal.hand, deal.joker), best) << deal;
    if (is_complete) {
      ++complete;
    } else {
      // An incomplete hand counts as lowered when some arrangement spares it the points of a pure
      // sequence.
      ++(best < full ? lowered : in_full);
    }
  }
  // The comparison proves little unless every outcome is common.
  EXPECT_GT(std::min({complete, lowered, in_full}), 50);
}

TEST(PrunedSearch, PicksTheSameThirteenOfFourteen) {
  HardHands hands;
  int found_count = 0;
  for (int i = 0; i < 100; ++i) {
    const Deal deal = hands.next_with_extra_card();
    const auto choices = combinations(deal.hand, kHandSize);
    const auto expected = std::ranges::find_if(choices, [&](const Cards& hand) {
      return std::ranges::any_of(find_all_possible_arrangements(hand, deal.joker), qualifies);
    });

    const auto found = completed_hand_exists(deal.hand, deal.joker);
    ASSERT_EQ(found.has_value(), expected != choices.end()) << deal;
    if (!found) continue;
    ++found_count;
    // The choices are ordered so that the first leaves out the last card: with fourteen of them,
    // index 0 gives 14 - 0 - 1 = 13. The subtraction needs a found choice, which the checks above
    // ensure.
    const auto left_out = static_cast<std::size_t>(choices.end() - expected) - 1;
    ASSERT_EQ(found->completed_hand, *expected) << deal;
    ASSERT_EQ(found->remaining_cards, Cards{deal.hand[left_out]}) << deal;
  }
  EXPECT_GT(found_count, 20);
}

}  // namespace
}  // namespace rummy
