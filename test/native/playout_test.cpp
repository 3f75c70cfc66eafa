/*
 * Plays whole random games against the game engine and checks after each move that cards, scores
 * and turn state still agree. Playout deals a game and picks a move, play applies it and sorts the
 * result into a named outcome, and the test repeats this until the game completes. The outcomes
 * are tallied, so a run that hardly reaches one of them fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "deck_validation/deck.hpp"
#include "entropy.hpp"
#include "game/game.hpp"
#include "lib/hand.hpp"
#include "lib/meld.hpp"
#include "support.hpp"

namespace rummy {
namespace {

/// Players who mostly build melds, but also cheat, blunder and give up.
class Playout {
 public:
  IndianRummyGame deal() {
    // Two to five players draw their ids from 30 names, so a game may hold the same id twice, and
    // the checks below must allow for that.
    std::vector<std::string> ids(2 + below(4));
    for (std::string& id : ids) id = concat('p', below(30));
    return IndianRummyGame::create(ids, ids, 2 + below(3)).value();
  }

  Move choose_move(const IndianRummyGame& game) {
    const std::string& id = game.players[game.next_turn_player_index].id;
    if (below(150) == 0) return {id, MoveType::Fold};

    const bool from_open = game.closed_cards.empty() || below(6) == 0;
    // With a repeated id this takes the hand of the first player who bears it, which need not be
    // the one at the turn index.
    Cards held = std::ranges::find(game.players, id, &Player::id)->hand;
    held.push_back(from_open ? game.open_pile_stack.back() : game.closed_cards.back());
    const auto win = completed_hand_exists(held, game.designated_joker);
    Move move{id, from_open ? MoveType::OpenCard : MoveType::CloseCard, held.back(),
              win ? win->remaining_cards[0] : loneliest(held, game.designated_joker),
              win || below(150) == 0};

    // Four moves in 25 reach a case that tampers with them, though cases 0 and 1 can pick the
    // value already there.
    switch (below(25)) {
      case 0: move.player_id = game.players[below(game.players.size())].id; break;
      case 1: move.card_received = held[below(held.size())]; break;
      case 2: move.card_discarded = game.designated_joker; break;
      case 3: move.card_discarded.reset(); break;
      default: break;
    }
    return move;
  }

 private:
  std::size_t below(std::size_t bound) { return random_() % bound; }

  static Card loneliest(const Cards& held, Card joker) {
    // Neighbours are the next rank in the same suit and the same rank in another suit. Among the 5
    // and 6 of hearts and the 6 of clubs, the 6 of hearts has two and the others one. A joker
    // matches all held cards, so it is discarded last.
    return std::ranges::min(held, {}, [&](Card card) {
      return std::ranges::count_if(held, [&](Card other) {
        const int distance = std::abs(static_cast<int>(card.rank) - static_cast<int>(other.rank));
        return is_joker(card, joker) || distance == (card.suit == other.suit ? 1 : 0);
      });
    });
  }

  std::mt19937 random_;
};

void expect_every_card_accounted_for(const IndianRummyGame& game) {
  for (const Player& player : game.players) EXPECT_EQ(player.hand.size(), kHandSize);

  std::map<std::string, std::uint64_t> counts;
  for (const Card card : all_cards(game)) ++counts[to_string(card)];
  // Taken before the loop, because looking up an absent card there would add it to the map.
  EXPECT_EQ(counts.size(), deck_validation::kDeckSize);
  for (const Card card : deck_validation::generate_complete_deck()) {
    EXPECT_EQ(counts[to_string(card)], game.n_decks);
  }
}

void expect_invariants(const IndianRummyGame& game) {
  expect_every_card_accounted_for(game);
  EXPECT_FALSE(game.open_pile_stack.empty());
  ASSERT_LT(game.next_turn_player_index, game.players.size());
  if (!game.is_complete) {
    EXPECT_TRUE(game.final_scores.empty() && !game.winner);
    return;
  }
  PointsMap one_for_each_id;
  for (const Player& player : game.players) {
    // Repeated ids fall together into one entry, so the comparison also catches a score for an id
    // that nobody has.
    one_for_each_id[player.id] = game.final_scores.at(player.id);
  }
  EXPECT_EQ(game.final_scores, one_for_each_id);
  EXPECT_TRUE(!game.winner || game.final_scores.at(*game.winner) == 0);
}

/// Plays one move and names what became of it.
std::string play(IndianRummyGame& game, const Move& move) {
  const IndianRummyGame before = game;
  const MoveResult result = game.process_move(move);
  expect_invariants(game);
  EXPECT_LE(game.closed_cards.size(), before.closed_cards.size());

  // A failed win claim is invalid but still recorded; other refusals must leave the game exactly
  // as it was.
  if (!result.is_valid && result.error_message != "Invalid win claim - hand is not completed") {
    EXPECT_EQ(game, before);
    return "refused";
  }
  EXPECT_EQ(game.moves.size(), before.moves.size() + 1);
  if (game.is_complete) return result.is_win ? "won" : "ended by a fold";
  return result.is_valid ? "accepted" : "failed claim";
}

TEST(Playouts, KeepTheInvariantsAndSurviveSaving) {
  with_entropy(std::mt19937{}, [] {
    Playout playout;
    std::map<std::string, int> outcomes;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
      IndianRummyGame game = playout.deal();
      expect_invariants(game);
      // HasFailure ends the loops at the first fault, since a damaged game might not complete.
      while (!game.is_complete && !HasFailure()) {
        ++outcomes[play(game, playout.choose_move(game))];
        if (game.is_complete || game.moves.size() % 16 == 0) {
          EXPECT_EQ(IndianRummyGame::deserialize(saved_text(game)).value(), game);
        }
      }
      EXPECT_EQ(play(game, playout.choose_move(game)), "refused");
    }
    for (const char* outcome : {"accepted", "refused", "failed claim", "won", "ended by a fold"}) {
      EXPECT_GT(outcomes[outcome], 10) << outcome;
    }
  });
}

}  // namespace
}  // namespace rummy
