/*
 * Carries game records between JavaScript objects and native structs. An incoming move is read
 * field by field, with its cards parsed in a separate step; an outgoing state first becomes a
 * struct of JavaScript-side cards and only then an object. A failed read leaves as a thrown
 * `Error`, so no half-filled record is returned.
 */
#include "bindings/shapes.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "lib/debug_quote.hpp"

namespace rummy::bindings {

Move JsMove::to_move() const {
  // Braced initialisers run in the order written, so if both cards are bad, the received one is
  // reported.
  return {
      .player_id = player_id,
      .move_type = move_type,
      .card_received = to_optional_card(card_received, "Invalid card received: "),
      .card_discarded = to_optional_card(card_discarded, "Invalid card discarded: "),
      .did_claim_win = did_claim_win,
  };
}

JsPlayer JsPlayer::from(const Player& player) {
  return {player.id, player.name, to_js_cards(player.hand)};
}

// Takes the state by value so that its strings and scores can be moved out rather than copied.
JsGameState JsGameState::from(GameState state) {
  std::vector<JsPlayer> players;
  players.reserve(state.players.size());
  std::ranges::transform(state.players, std::back_inserter(players), JsPlayer::from);
  return {
      .players = std::move(players),
      .designated_joker = JsCard::from(state.designated_joker),
      .open_pile_top = to_optional_js_card(state.open_pile_top),
      .next_turn_player = std::move(state.next_turn_player),
      .is_complete = state.is_complete,
      .winner = std::move(state.winner),
      .final_scores = std::move(state.final_scores),
  };
}

template <>
JsMoveType from_js(napi_env env, napi_value value) {
  std::string name;
  try {
    name = from_js<std::string>(env, value);
  } catch (Error& error) {
    // The error is changed in place and rethrown, so its status survives and only the message
    // gains the name of the enum.
    error.message =
        concat("Failed to convert napi value into enum `JsMoveType`. ", status_name(error.status),
               error.message.empty() ? "" : ", ", error.message);
    throw;
  }

  const auto* const known = std::ranges::find(kMoveTypeNames, name);
  if (known == kMoveTypeNames.end()) {
    throw Error(napi_invalid_arg, concat("value `", debug_quote(name),
                                         "` does not match any variant of enum `JsMoveType`"));
  }
  // The position among the names is the enum's value: "Fold" is found at 2, which is
  // `MoveType::Fold`. Reordering either list alone would turn one move into another.
  return static_cast<JsMoveType>(known - kMoveTypeNames.begin());
}

template <>
JsMove from_js(napi_env env, napi_value value) {
  const ObjectReader move(env, value, "JsMove");
  return {
      .player_id = move.required<std::string>("playerId"),
      .move_type = move.required<JsMoveType>("moveType"),
      .card_received = move.optional<JsCard>("cardReceived"),
      .card_discarded = move.optional<JsCard>("cardDiscarded"),
      .did_claim_win = move.required<bool>("didClaimWin"),
  };
}

napi_value to_js(napi_env env, const JsPlayer& player) {
  return ObjectWriter(env)
      .set("id", player.id)
      .set("name", player.name)
      .set("hand", player.hand)
      .object();
}

napi_value to_js(napi_env env, const JsGameState& state) {
  // `openPileTop` and `winner` are optional, and the writer leaves out an absent one: JavaScript
  // then sees no such key, not a `null`.
  return ObjectWriter(env)
      .set("players", state.players)
      .set("designatedJoker", state.designated_joker)
      .set("openPileTop", state.open_pile_top)
      .set("nextTurnPlayer", state.next_turn_player)
      .set("isComplete", state.is_complete)
      .set("winner", state.winner)
      .set("finalScores", state.final_scores)
      .object();
}

napi_value to_js(napi_env env, const JsMoveResult& result) {
  // These names bind by position, so they must follow the order in which `MoveResult` declares its
  // fields.
  const auto& [is_valid, is_win, winner, scores, error_message] = result.fields;
  return ObjectWriter(env)
      .set("isValid", is_valid)
      .set("isWin", is_win)
      .set("winner", winner)
      .set("scores", scores)
      .set("errorMessage", error_message)
      .object();
}

}  // namespace rummy::bindings
