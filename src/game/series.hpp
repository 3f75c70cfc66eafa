#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.hpp"

namespace rummy {

/// Ids with their points: fewest points first, and ties in the order of the ids' bytes.
using Leaderboard = std::vector<std::pair<std::string, Points>>;

/// A series of games, and the ids whose points it counts.
struct SyndicateGame {
  std::vector<IndianRummyGame> games;
  std::vector<std::string> player_ids;

  static SyndicateGame create(std::vector<std::string> player_ids);

  /// Keeps a copy, so a game that is added unfinished never counts.
  void add_game(const IndianRummyGame& game);

  /// Each listed id's total over the completed games.
  [[nodiscard]] PointsMap get_player_points() const;
  [[nodiscard]] Leaderboard get_leaderboard() const;

  [[nodiscard]] std::string serialize() const;
  static std::expected<SyndicateGame, RummyError> deserialize(std::string_view text);

  bool operator==(const SyndicateGame&) const = default;
};

}  // namespace rummy
