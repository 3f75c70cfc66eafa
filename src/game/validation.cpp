/*
 * Decides whether a move fits the game's current state and, if not, says why. The checks go from
 * the game as a whole, to whose turn it is, to the details of the move, and the first that fails
 * gives the message. The game itself is not changed.
 */
#include <string_view>

#include "game/game.hpp"
#include "game/messages.hpp"
#include "lib/concat.hpp"

namespace rummy {
namespace {

MoveResult validate_draw(const Move& move, std::string_view move_name, const Cards& pile,
                         std::string_view pile_name) {
  if (!move.card_received) {
    return MoveResult::invalid(concat(move_name, " move must specify card_received"));
  }
  if (!move.card_discarded) {
    return MoveResult::invalid(concat(move_name, " move must specify card_discarded"));
  }
  // Checked last, so a move that lacks a card is told so even when the pile is empty too.
  if (pile.empty()) {
    return MoveResult::invalid(
        concat("Cannot draw from ", pile_name, " - ", pile_name, " is empty"));
  }
  return MoveResult::valid();
}

}  // namespace

MoveResult IndianRummyGame::validate_move_with_details(const Move& move) const {
  if (is_complete) return MoveResult::invalid(messages::game_over(*this));

  const Player* expected = player_at_turn();
  // This has to come before the ids are compared, which reads through the pointer.
  if (expected == nullptr) {
    return MoveResult::invalid(
        concat("No move is possible - turn index ", next_turn_player_index, " names no player"));
  }
  if (move.player_id != expected->id) {
    return MoveResult::invalid(messages::wrong_turn(*this, *expected, move));
  }

  switch (move.move_type) {
    case MoveType::OpenCard: return validate_draw(move, "Open card", open_pile_stack, "open pile");
    case MoveType::CloseCard: return validate_draw(move, "Close card", closed_cards, "closed pile");
    // A fold needs neither cards nor a pile, so the turn check is enough.
    case MoveType::Fold: break;
  }
  return MoveResult::valid();
}

}  // namespace rummy
