#pragma once

// The records of a game as JavaScript sees them.

#include <node_api.h>

#include <optional>
#include <string>
#include <vector>

#include "bindings/cards.hpp"
#include "bindings/values.hpp"
#include "game/records.hpp"

namespace rummy::bindings {

using JsMoveType = MoveType;

/// A move whose shape has been checked, but not yet the texts of its cards.
struct JsMove {
  std::string player_id;
  JsMoveType move_type;
  std::optional<JsCard> card_received;
  std::optional<JsCard> card_discarded;
  bool did_claim_win;

  /// Parses both cards, even those of a fold.
  [[nodiscard]] Move to_move() const;
};

struct JsPlayer {
  std::string id;
  std::string name;
  std::vector<JsCard> hand;

  static JsPlayer from(const Player& player);
};

struct JsGameState {
  std::vector<JsPlayer> players;
  JsCard designated_joker;
  std::optional<JsCard> open_pile_top;
  std::string next_turn_player;
  bool is_complete;
  std::optional<std::string> winner;
  PointsMap final_scores;

  static JsGameState from(GameState state);
};

/// It holds no cards, so nothing in it needs another form.
struct JsMoveResult {
  MoveResult fields;
};

template <>
JsMoveType from_js(napi_env env, napi_value value);
template <>
JsMove from_js(napi_env env, napi_value value);

napi_value to_js(napi_env env, const JsPlayer& player);
napi_value to_js(napi_env env, const JsGameState& state);
napi_value to_js(napi_env env, const JsMoveResult& result);

}  // namespace rummy::bindings
