/*
 * Explains a rejected move in a text of several lines: a headline with the broken rule, then the
 * facts of the game that bear on it. The functions only read the game, and describe it as it
 * stands when they are called. A rejected draw or discard must therefore be explained before any
 * card moves, as `process_card_move` does.
 */
#include "game/messages.hpp"

#include <string_view>

#include "lib/concat.hpp"

namespace rummy::messages {
namespace {

std::string card_list(const Cards& cards) {
  return comma_separated(cards, [](Card card) { return to_string(card); });
}

std::string player_list(const std::vector<Player>& players) {
  return comma_separated(
      players, [](const Player& player) { return concat(player.name, '(', player.id, ')'); });
}

}  // namespace

// One line of code for each line of a message.
// clang-format off

std::string game_over(const IndianRummyGame& game) {
  // A game can end without a winner: if all the seats left share an id, one fold drops them
  // together, and the line reads "Winner: None".
  return concat(
      "GAME STATE VALIDATION FAILED - Game is already complete.",
      "\nCONTEXT:",
      "\n- Game complete: ", game.is_complete,
      "\n- Winner: ", game.winner.value_or("None"),
      "\n- Turn: ", game.next_turn_player_index,
      "\n- Total moves played: ", game.moves.size(),
      "\n- Rule: No more moves allowed after game completion");
}

std::string wrong_turn(const IndianRummyGame& game, const Player& expected, const Move& move) {
  // `expected` is a reference, so the caller must already have found a seat for the turn. The turn
  // is shown as an index from zero: 1 means the second seat. A player Ann with id p1 is "Ann (p1)"
  // when expected but "Ann(p1)" in the list, and that difference is part of the fixed wording.
  return concat(
      "TURN ORDER VALIDATION FAILED - Wrong player turn.",
      "\nCONTEXT:",
      "\n- Expected player: ", expected.name, " (", expected.id, ')',
      "\n- Received move from: ", move.player_id,
      "\n- Current turn: ", game.next_turn_player_index,
      "\n- All players: [", player_list(game.players), ']',
      "\n- Game complete: ", game.is_complete);
}

std::string wrong_draw(const IndianRummyGame& game, const Player& mover, Card received,
                       bool from_open_pile) {
  // The pile must not be empty, since its top is read below; validation rejects a draw from an
  // empty pile before this is reached. The choice of pile has to match the one in
  // `process_card_move`, or the message would name a card that was never compared.
  const Cards& pile = from_open_pile ? game.open_pile_stack : game.closed_cards;
  const std::string_view name = from_open_pile ? "open" : "closed";
  return concat(
      from_open_pile ? "OPEN" : "CLOSED", " PILE VALIDATION FAILED - Card received (", received,
          ") doesn't match top of ", name, " pile (", pile.back(), ").",
      "\nCONTEXT:",
      "\n- Player: ", mover.id,
      "\n- Expected card from ", name, " pile: ", pile.back(),
      "\n- Card player claims to have received: ", received,
      "\n- Rule: Player must take the card that is currently on top of the ", name, " pile.",
      "\n- Turn: ", game.next_turn_player_index,
      "\n- ", from_open_pile ? "Open" : "Closed", " pile size: ", pile.size());
}

std::string wrong_discard(const IndianRummyGame& game, const Player& mover, Card received,
                          Card discarded) {
  // Works on a copy, because a rejected discard must leave the player's hand as it was. The
  // received card goes last, so it ends the second list.
  Cards temporary_hand = mover.hand;
  temporary_hand.push_back(received);
  return concat(
      "MOVE VALIDATION FAILED - Card discarded (", discarded, ") is not available for discard.",
      "\nCONTEXT:",
      "\n- Player: ", mover.id,
      "\n- Original hand (13 cards): [", card_list(mover.hand), ']',
      "\n- Card received: ", received,
      "\n- Temporary hand (14 cards): [", card_list(temporary_hand), ']',
      "\n- Card attempted to discard: ", discarded,
      "\n- Valid discard options: Player can only discard from their original hand or the card "
          "they just received.",
      "\n- Turn: ", game.next_turn_player_index,
      "\n- Game complete: ", game.is_complete);
}

// clang-format on

}  // namespace rummy::messages
