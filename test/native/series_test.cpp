/*
 * Checks how a series adds up the final scores of its games into a leaderboard with the lowest
 * total first.
 */
#include "game/series.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace rummy {
namespace {

IndianRummyGame scored(PointsMap scores, bool is_complete = true) {
  IndianRummyGame game;
  game.final_scores = std::move(scores);
  game.is_complete = is_complete;
  return game;
}

// The id b is listed twice but gets one row, with 25 + 50 = 75. Ties on 75 stand in byte order: Z,
// b, é. The unfinished game adds nothing, and the unlisted stranger is left out.
TEST(Series, CountsListedIdsInCompletedGames) {
  auto series = SyndicateGame::create({"é", "b", "idle", "a", "b", "Z"});
  series.add_game(scored({{"a", 130}, {"b", 25}, {"é", 75}, {"stranger", 1}}));
  series.add_game(scored({{"b", 50}, {"Z", 75}}));
  series.add_game(scored({{"idle", 9}}, /*is_complete=*/false));
  EXPECT_EQ(series.get_leaderboard(),
            (Leaderboard{{"idle", 0}, {"Z", 75}, {"b", 75}, {"é", 75}, {"a", 130}}));
}

// The sum for a would pass the maximum by one and is capped, while b reaches kMost - 1 exactly.
TEST(Series, ATotalStopsAtTheLargestNumber) {
  constexpr Points kMost = std::numeric_limits<Points>::max();
  auto series = SyndicateGame::create({"a", "b"});
  series.add_game(scored({{"a", kMost - 1}, {"b", kMost - 3}}));
  series.add_game(scored({{"a", 2}, {"b", 2}}));
  EXPECT_EQ(series.get_leaderboard(), (Leaderboard{{"b", kMost - 1}, {"a", kMost}}));
}

}  // namespace
}  // namespace rummy
