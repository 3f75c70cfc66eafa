/*
 * Holds a native series of games for JavaScript and passes each call on to it. Both factories go
 * through the private constructor, which measures the whole series once; adding a game then only
 * adds that game's share to the same total, so the two places must measure a game alike.
 */
#include "bindings/series_class.hpp"

#include <utility>

#include "bindings/instances.hpp"

namespace rummy::bindings {

template <>
const JsIndianRummyGame* from_js(napi_env env, napi_value value) {
  return &find_attachment<JsIndianRummyGame>(env, value, "Failed to recover").native;
}

JsSyndicateGame::JsSyndicateGame(SyndicateGame series) : series_(std::move(series)) {
  // An id counts as its string object plus its text, so five letters add five bytes to the
  // object's size.
  for (const std::string& id : series_.player_ids) footprint_ += sizeof(std::string) + id.size();
  for (const IndianRummyGame& game : series_.games) footprint_ += footprint_of(game);
}

JsSyndicateGame JsSyndicateGame::create(std::vector<std::string> player_ids) {
  return JsSyndicateGame(SyndicateGame::create(std::move(player_ids)));
}

JsSyndicateGame JsSyndicateGame::deserialize(const std::string& text) {
  return JsSyndicateGame(
      value_or_throw(SyndicateGame::deserialize(text), "Deserialization failed: "));
}

void JsSyndicateGame::add_rummy_game(const JsIndianRummyGame* game) {
  // The game is added first: if that throws, the total is left as it was.
  series_.add_game(game->game());
  footprint_ += footprint_of(game->game());
}

std::uint32_t JsSyndicateGame::get_game_count() const {
  return static_cast<std::uint32_t>(series_.games.size());
}

std::vector<std::vector<std::string>> JsSyndicateGame::get_leaderboard() const {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [id, points] : series_.get_leaderboard()) {
    rows.push_back({id, std::to_string(points)});
  }
  return rows;
}

PointsMap JsSyndicateGame::get_player_points() const { return series_.get_player_points(); }

std::string JsSyndicateGame::serialize() const { return series_.serialize(); }

}  // namespace rummy::bindings
