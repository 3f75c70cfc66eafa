#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>
#include <utility>

#include "game/game.hpp"
#include "game/messages.hpp"
#include "lib/hand.hpp"

namespace rummy {
namespace {

// What a complete hand costs a player who did not win with it.
constexpr Points kUnclaimedHandPoints = 2;

/// Each id that has dropped out, with its penalty. An id in both lists pays for the initial drop.
std::map<std::string_view, Points> drops_of(const IndianRummyGame& game) {
  std::map<std::string_view, Points> drops;
  for (const auto& id : game.initial_folders) drops.try_emplace(id, game.initial_drop_points);
  for (const auto& id : game.middle_folders) drops.try_emplace(id, game.middle_drop_points);
  return drops;
}

/// A test for whether a seat is still in the game. Seats that share an id drop out together.
auto is_active_in(const IndianRummyGame& game) {
  return [drops = drops_of(game)](const Player& player) { return !drops.contains(player.id); };
}

}  // namespace

MoveResult IndianRummyGame::process_move(Move move) {
  if (MoveResult result = validate_move_with_details(move); !result.is_valid) return result;
  if (move.move_type == MoveType::Fold) return process_fold(std::move(move));
  const bool from_open_pile = move.move_type == MoveType::OpenCard;
  return process_card_move(std::move(move), from_open_pile);
}

MoveResult IndianRummyGame::process_card_move(Move move, bool from_open_pile) {
  // Validation has seen to it that the seat, both cards and the top of the pile exist. If ids
  // repeat, the first seat with the id plays, whichever has the turn.
  Player& mover = *std::ranges::find(players, move.player_id, &Player::id);
  Cards& pile = from_open_pile ? open_pile_stack : closed_cards;
  const Card received = *move.card_received;    // NOLINT(bugprone-unchecked-optional-access)
  const Card discarded = *move.card_discarded;  // NOLINT(bugprone-unchecked-optional-access)

  if (received != pile.back()) {
    return MoveResult::invalid(messages::wrong_draw(*this, mover, received, from_open_pile));
  }
  const auto held = std::ranges::find(mover.hand, discarded);
  if (held == mover.hand.end() && discarded != received) {
    return MoveResult::invalid(messages::wrong_discard(*this, mover, received, discarded));
  }

  moves.push_back(std::move(move));
  pile.pop_back();
  open_pile_stack.push_back(discarded);
  if (held != mover.hand.end()) {
    mover.hand.erase(held);
    mover.hand.push_back(received);
  }

  if (!moves.back().did_claim_win) {
    advance_turn();
    return MoveResult::valid();
  }
  if (is_completed_hand(mover.hand, designated_joker)) {
    finish(mover.id);
    return MoveResult::won(mover.id, final_scores);
  }
  // This never ends the game, however few players it leaves.
  middle_folders.push_back(mover.id);
  advance_turn();
  return MoveResult::invalid("Invalid win claim - hand is not completed");
}

MoveResult IndianRummyGame::process_fold(Move move) {
  (moves.empty() ? initial_folders : middle_folders).push_back(move.player_id);
  moves.push_back(std::move(move));
  advance_turn();

  const auto active_seats = std::ranges::count_if(players, is_active_in(*this));
  if (active_seats == 1) finish(player_at_turn()->id);
  if (active_seats == 0) finish(std::nullopt);
  // Only a claim is reported as a win, even when the fold has ended the game.
  return MoveResult::valid();
}

/// Passes the turn to the next active seat, if there is any.
void IndianRummyGame::advance_turn() {
  const auto is_active = is_active_in(*this);
  for (std::size_t step = 1; step <= players.size(); ++step) {
    const std::size_t seat = (next_turn_player_index + step) % players.size();
    if (is_active(players[seat])) {
      next_turn_player_index = seat;
      return;
    }
  }
}

void IndianRummyGame::finish(const std::optional<std::string>& winner_id) {
  final_scores = calculate_final_scores(winner_id);
  if (winner_id) winner = winner_id;
  is_complete = true;
}

PointsMap IndianRummyGame::calculate_final_scores(
    const std::optional<std::string>& winner_id) const {
  const auto drops = drops_of(*this);
  const auto points_for = [&](const Player& player) -> Points {
    if (player.id == winner_id) return 0;
    if (const auto drop = drops.find(player.id); drop != drops.end()) return drop->second;
    if (is_completed_hand(player.hand, designated_joker)) return kUnclaimedHandPoints;
    return score(player.hand, designated_joker);
  };

  // If ids repeat, the last seat's points stand.
  PointsMap scores;
  for (const Player& player : players) scores[player.id] = points_for(player);
  return scores;
}

}  // namespace rummy
