/*
 * Wraps the engine's game for JavaScript. Methods convert their arguments to engine types where
 * needed, ask the owned `game_` and convert the answer back. `create` and `deserialize` build that
 * game, and both throw the engine's error behind a prefix of their own.
 */
#include "bindings/game_class.hpp"

#include <algorithm>

namespace rummy::bindings {

std::size_t footprint_of(const IndianRummyGame& game) {
  std::size_t bytes = sizeof game;
  std::size_t cards = game.open_pile_stack.size() + game.closed_cards.size();
  std::size_t longest_id = 0;
  for (const Player& player : game.players) {
    bytes += sizeof player + player.id.size() + player.name.size();
    cards += player.hand.size();
    longest_id = std::max(longest_id, player.id.size());
  }
  // Each move is charged the longest player id, so the move list itself is not walked: 10 moves in
  // a game with ids of 2 and 5 bytes add 10 * (sizeof(Move) + 5).
  return bytes + (cards * sizeof(Card)) + (game.moves.size() * (sizeof(Move) + longest_id));
}

JsIndianRummyGame JsIndianRummyGame::create(std::vector<std::string> player_ids,
                                            std::vector<std::string> player_names,
                                            std::uint32_t n_decks) {
  auto game = IndianRummyGame::create(std::move(player_ids), std::move(player_names), n_decks);
  return JsIndianRummyGame(value_or_throw(std::move(game), "Failed to create game: "));
}

JsIndianRummyGame JsIndianRummyGame::deserialize(const std::string& text) {
  return JsIndianRummyGame(
      value_or_throw(IndianRummyGame::deserialize(text), "Deserialization failed: "));
}

std::optional<JsPlayer> JsIndianRummyGame::get_player(const std::string& id) const {
  // If two seats shared an id, the first would be found.
  const auto seat = std::ranges::find(game_.players, id, &Player::id);
  if (seat == game_.players.end()) return std::nullopt;
  return JsPlayer::from(*seat);
}

JsGameState JsIndianRummyGame::get_state() const { return JsGameState::from(game_.get_state()); }

std::optional<JsCard> JsIndianRummyGame::get_top_closed_card() const {
  return to_optional_js_card(top_of(game_.closed_cards));
}

std::optional<JsCard> JsIndianRummyGame::get_top_open_card() const {
  return to_optional_js_card(top_of(game_.open_pile_stack));
}

bool JsIndianRummyGame::is_game_complete() const { return game_.is_complete; }

bool JsIndianRummyGame::is_valid_move(const JsMove& move) const {
  // Only the verdict is kept; the details behind it are dropped.
  return game_.validate_move_with_details(move.to_move()).is_valid;
}

JsMoveResult JsIndianRummyGame::process_move(const JsMove& move) {
  // The engine's outcome is wrapped as it is, with no step here that turns a refused move into an
  // exception.
  return {game_.process_move(move.to_move())};
}

std::string JsIndianRummyGame::serialize() const {
  std::string text;
  game_.serialize(text);
  return text;
}

}  // namespace rummy::bindings
