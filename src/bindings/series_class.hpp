#pragma once

#include <node_api.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bindings/game_class.hpp"
#include "game/series.hpp"

namespace rummy::bindings {

/// The game behind an argument.
template <>
const JsIndianRummyGame* from_js(napi_env env, napi_value value);

/// The native object behind an instance of the JavaScript class of this name.
class JsSyndicateGame {
 public:
  static constexpr const char* kName = "JsSyndicateGame";

  static JsSyndicateGame create(std::vector<std::string> player_ids);
  static JsSyndicateGame deserialize(const std::string& text);

  void add_rummy_game(const JsIndianRummyGame* game);
  [[nodiscard]] std::uint32_t get_game_count() const;
  /// Each row is an id and its points in decimal.
  [[nodiscard]] std::vector<std::vector<std::string>> get_leaderboard() const;
  [[nodiscard]] PointsMap get_player_points() const;
  [[nodiscard]] std::string serialize() const;

  [[nodiscard]] std::size_t footprint() const { return footprint_; }

 private:
  explicit JsSyndicateGame(SyndicateGame series);

  SyndicateGame series_;
  // Kept as a running total, so that no call has to walk all the games for it.
  std::size_t footprint_ = 0;
};

}  // namespace rummy::bindings
