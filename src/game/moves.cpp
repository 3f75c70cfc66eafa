// A move is all or nothing, even when memory runs out: whatever can throw is done before the game
// is changed, or is itself the first change.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/game.hpp"
#include "game/messages.hpp"
#include "lib/hand.hpp"

namespace rummy {
namespace {

// What a complete hand costs a player who did not win with it.
constexpr Points kUnclaimedHandPoints = 2;

/// A test for whether a seat is still in the game. Seats that share an id drop out together.
auto is_active_despite(const PointsMap& drops) {
  return [&drops](const Player& player) { return !drops.contains(player.id); };
}

/// The penalty of each player who has dropped out. An id in both lists pays for the initial drop.
PointsMap drops_of(const IndianRummyGame& game) {
  PointsMap drops;
  for (const auto& id : game.initial_folders) drops.try_emplace(id, game.initial_drop_points);

  // Play repeats an id only after every seat is out, but then without limit: the last player may
  // go on failing claims. Those entries change nothing, so they are not read.
  auto first_active = game.players.begin();
  for (const auto& id : game.middle_folders) {
    drops.try_emplace(id, game.middle_drop_points);
    first_active = std::find_if(first_active, game.players.end(), is_active_despite(drops));
    if (first_active == game.players.end()) break;
  }
  return drops;
}

/// The hand after a draw and a discard. It never grows, so moving one in allocates nothing.
Cards exchanged(Cards hand, Card received, Card discarded) {
  if (const auto held = std::ranges::find(hand, discarded); held != hand.end()) {
    hand.erase(held);
    hand.push_back(received);
  }
  return hand;
}

/// Sees to it that the next `push_back` does not allocate. Doubling keeps the mean cost constant.
template <class T>
void make_room(std::vector<T>& list) {
  if (list.size() == list.capacity()) list.reserve((2 * list.size()) + 1);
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
  if (discarded != received && std::ranges::find(mover.hand, discarded) == mover.hand.end()) {
    return MoveResult::invalid(messages::wrong_discard(*this, mover, received, discarded));
  }

  PointsMap drops = drops_of(*this);
  make_room(open_pile_stack);
  make_room(moves);

  MoveResult result = MoveResult::valid();
  if (!move.did_claim_win) {
    advance_turn(drops);
  } else if (is_completed_hand(exchanged(mover.hand, received, discarded), designated_joker)) {
    // The winner pays nothing, so the scores do not depend on the new hand.
    result = MoveResult::won(mover.id, calculate_final_scores(mover.id, drops));
    finish(result.winner, result.scores);
  } else {
    // This never ends the game, however few players it leaves.
    result = MoveResult::invalid("Invalid win claim - hand is not completed");
    drops.try_emplace(mover.id, middle_drop_points);
    middle_folders.push_back(mover.id);
    advance_turn(drops);
  }

  // The game has changed, so nothing from here on may allocate.
  pile.pop_back();
  open_pile_stack.push_back(discarded);
  mover.hand = exchanged(std::move(mover.hand), received, discarded);
  moves.push_back(std::move(move));
  return result;
}

MoveResult IndianRummyGame::process_fold(Move move) {
  const bool is_initial = moves.empty();
  PointsMap drops = drops_of(*this);
  if (is_initial) {
    drops.insert_or_assign(move.player_id, initial_drop_points);
  } else {
    drops.try_emplace(move.player_id, middle_drop_points);
  }

  const auto is_active = is_active_despite(drops);
  const auto active_seats = std::ranges::count_if(players, is_active);
  const bool ends_game = active_seats < 2;
  std::optional<std::string> winner_id;
  if (active_seats == 1) winner_id = std::ranges::find_if(players, is_active)->id;
  PointsMap scores = ends_game ? calculate_final_scores(winner_id, drops) : PointsMap{};
  make_room(moves);

  // This is the first change, and the last step that may allocate.
  (is_initial ? initial_folders : middle_folders).push_back(move.player_id);
  moves.push_back(std::move(move));
  advance_turn(drops);
  if (ends_game) finish(std::move(winner_id), std::move(scores));
  // Only a claim is reported as a win, even when the fold has ended the game.
  return MoveResult::valid();
}

/// Passes the turn to the next active seat, if there is any.
void IndianRummyGame::advance_turn(const PointsMap& drops) noexcept {
  const auto is_active = is_active_despite(drops);
  for (std::size_t step = 1; step <= players.size(); ++step) {
    const std::size_t seat = (next_turn_player_index + step) % players.size();
    if (is_active(players[seat])) {
      next_turn_player_index = seat;
      return;
    }
  }
}

void IndianRummyGame::finish(std::optional<std::string> winner_id, PointsMap scores) noexcept {
  final_scores = std::move(scores);
  if (winner_id) winner = std::move(winner_id);
  is_complete = true;
}

PointsMap IndianRummyGame::calculate_final_scores(const std::optional<std::string>& winner_id,
                                                  const PointsMap& drops) const {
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
