/*
 * Checks how a game is created and whether its shuffle is fair. Creation is tested through the
 * text of its refusals and the sizes of the dealt piles. The shuffle is tested by counting
 * outcomes and comparing them with an even spread; tests that need particular or failing
 * randomness run their body under with_entropy.
 */
#include "game/game.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "deck_validation/deck.hpp"
#include "entropy.hpp"
#include "game/shuffle.hpp"
#include "support.hpp"

namespace rummy {
namespace {

std::string refusal(std::size_t ids, std::size_t names, std::uint64_t decks) {
  const auto game = IndianRummyGame::create(std::vector<std::string>(ids),
                                            std::vector<std::string>(names), decks);
  return game ? "" : to_string(game.error());
}

TEST(Game, StartsDealtAndUntouched) {
  const auto game = IndianRummyGame::create({"p1", "p2"}, {"Ann", "Bob"}, 1).value();
  EXPECT_EQ(game.players[1].id, "p2");
  EXPECT_EQ(game.players[1].name, "Bob");
  EXPECT_EQ(game.open_pile_stack.size(), 1U);
  // 48 cards less two hands of 13, the open card and the designated joker leave 20.
  EXPECT_EQ(game.closed_cards.size(), 20U);
  EXPECT_TRUE(saved_text(game).contains(
      R"("initial_drop_points":25,"middle_drop_points":50,"n_decks":1,)"));
  EXPECT_TRUE(saved_text(game).ends_with(
      R"("next_turn_player_index":0,"initial_folders":[],"middle_folders":[],"moves":[],)"
      R"("winner":null,"final_scores":{},"is_complete":false})"));
}

TEST(Game, ChecksTheListsThenTheDecks) {
  // 48 * 2^60 is a multiple of 2^64, so a card count in 64 bits would wrap to 0. The expected
  // message shows that the limit on decks is checked before the cards are found too few.
  constexpr std::uint64_t kHuge = std::uint64_t{1} << 60U;
  // No ids against one name also means too few players and too many decks, so the message shows
  // which check comes first.
  EXPECT_EQ(refusal(0, 1, kHuge), "Invalid deck: Player IDs and names must have the same length");
  EXPECT_EQ(refusal(1, 1, kHuge), "Invalid deck: Need at least 2 players");
  EXPECT_EQ(refusal(2, 2, kHuge), "Invalid deck: Cannot use more than 100000 decks");
  EXPECT_EQ(refusal(2, 2, 100'001), "Invalid deck: Cannot use more than 100000 decks");
  EXPECT_EQ(refusal(2, 2, 100'000), "");
  EXPECT_EQ(refusal(2, 2, 0), "Invalid deck: Not enough cards for all players");
  // Three decks leave eleven players one card short; six are just enough for twenty-two.
  EXPECT_EQ(refusal(11, 11, 3), "Invalid deck: Not enough cards for all players");
  // 22 * 13 + 2 = 288 = 6 * 48, whereas 11 * 13 + 2 = 145 is one more than 3 * 48.
  EXPECT_EQ(refusal(22, 22, 6), "");
}

TEST(Game, IsNotDealtWithoutEntropy) {
  with_entropy([] { return std::nullopt; },
               [] {
                 EXPECT_EQ(refusal(2, 2, 1),
                           "Invalid deck: Cannot read the system's entropy to shuffle");
               });
}

// A key that never occurred is missing from the map and adds nothing, so callers first check the
// number of keys.
double chi_square(const std::map<std::string, int>& counts, double expected) {
  double sum = 0;
  for (const auto& [key, count] : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

TEST(Shuffle, MakesEveryOrderEquallyLikely) {
  constexpr int kOrders = 24;
  constexpr int kEach = 2000;
  const Cards sorted = cards("AS 2S 3S 4S");
  std::map<std::string, int> counts;
  for (int i = 0; i < kOrders * kEach; ++i) {
    Cards pile = sorted;
    ASSERT_TRUE(shuffle(pile));
    ++counts[concat(pile[0], pile[1], pile[2], pile[3])];
  }
  ASSERT_EQ(counts.size(), kOrders);
  // A fair shuffle exceeds this once in a million seeds.
  EXPECT_LT(chi_square(counts, kEach), 70.6);
}

TEST(Shuffle, DealsEveryCardOfTwoDecksToEveryPlaceEquallyOften) {
  with_entropy(std::mt19937{}, [] {
    constexpr std::size_t kKinds = deck_validation::kDeckSize;
    constexpr std::size_t kEach = 200;
    std::vector<std::map<std::string, int>> places(2 * kKinds);
    // In 48 * 200 = 9600 deals each place should see each kind 200 times, as two of the 96 cards
    // are of that kind.
    for (std::size_t i = 0; i < kKinds * kEach; ++i) {
      const Cards order = all_cards(IndianRummyGame::create({"a", "b"}, {"", ""}, 2).value());
      for (std::size_t at = 0; at < places.size(); ++at) ++places[at][to_string(order.at(at))];
    }
    double sum = 0;
    for (const auto& counts : places) {
      ASSERT_EQ(counts.size(), kKinds);
      sum += chi_square(counts, kEach);
    }
    // A fair deal averages 96 * 47 = 4512, and exceeds this less than once in a million seeds.
    EXPECT_LT(sum, 5000);
  });
}

// The source never runs dry, so a shuffle that keeps rejecting words can finish once the 64 zeros
// are used up.
TEST(Shuffle, DiscardsTheWordsThatWouldBiasADraw) {
  // 2^32 is one more than a multiple of three, so a draw among three cards must pass over 0.
  // The word 5 leaves every card in place.
  with_entropy([words = 0]() mutable { return words++ < 64 ? 0U : 5U; },
               [] {
                 Cards pile = cards("AS 2S 3S");
                 EXPECT_TRUE(shuffle(pile));
                 EXPECT_EQ(pile, cards("AS 2S 3S"));
               });
}

}  // namespace
}  // namespace rummy
