/*
 * Sums the final scores of a series' completed games and ranks the listed ids by the result. The
 * totals are worked out afresh from the stored games at each call, so adding a game needs no other
 * bookkeeping.
 */
#include "game/series.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace rummy {
namespace {

// A total that wrapped around would put the worst player first.
Points saturating_sum(Points a, Points b) {
  // Only the room left is added: with 5 left below the maximum, 9 points add 5.
  return a + std::min(b, std::numeric_limits<Points>::max() - a);
}

}  // namespace

SyndicateGame SyndicateGame::create(std::vector<std::string> player_ids) {
  return {.games = {}, .player_ids = std::move(player_ids)};
}

void SyndicateGame::add_game(const IndianRummyGame& game) { games.push_back(game); }

PointsMap SyndicateGame::get_player_points() const {
  PointsMap totals;
  // Listed ids start at 0, so one without a completed game still gets a row.
  for (const std::string& id : player_ids) totals.try_emplace(id, 0);
  for (const IndianRummyGame& game : games) {
    if (!game.is_complete) continue;
    for (const auto& [id, points] : game.final_scores) {
      const auto total = totals.find(id);
      // Points of unlisted ids are dropped.
      if (total != totals.end()) total->second = saturating_sum(total->second, points);
    }
  }
  return totals;
}

Leaderboard SyndicateGame::get_leaderboard() const {
  const PointsMap totals = get_player_points();
  Leaderboard rows(totals.begin(), totals.end());
  std::ranges::sort(rows, {}, [](const auto& row) { return std::tie(row.second, row.first); });
  return rows;
}

}  // namespace rummy
