/*
 * Sets up a new game and reports its public state. Creation checks the request before it builds or
 * shuffles anything, then deals from the front of the shuffled deck with a single iterator, so no
 * card is dealt twice. The state names the player at turn through a lookup that tolerates any turn
 * index.
 */
#include "game/game.hpp"

#include <cstddef>
#include <utility>

#include "deck_validation/deck.hpp"
#include "game/shuffle.hpp"
#include "lib/concat.hpp"

namespace rummy {
namespace {

// Far more than any table needs, yet under 10 MB of cards.
constexpr std::uint64_t kMaxDecks = 100'000;

std::unexpected<RummyError> invalid_deck(std::string reason) {
  return std::unexpected<RummyError>(InvalidDeck{std::move(reason)});
}

Cards generate_decks(std::size_t count) {
  const Cards deck = deck_validation::generate_complete_deck();
  Cards cards;
  cards.reserve(count * deck.size());
  for (std::size_t i = 0; i < count; ++i) cards.insert(cards.end(), deck.begin(), deck.end());
  return cards;
}

}  // namespace

std::expected<IndianRummyGame, RummyError> IndianRummyGame::create(
    std::vector<std::string> player_ids, std::vector<std::string> player_names,
    std::uint64_t n_decks) {
  const std::size_t seats = player_ids.size();
  if (seats != player_names.size()) {
    return invalid_deck("Player IDs and names must have the same length");
  }
  if (seats < 2) return invalid_deck("Need at least 2 players");
  // Must come before the multiplication below: the limit keeps it from overflowing and bounds the
  // memory for the cards.
  if (n_decks > kMaxDecks) {
    return invalid_deck(concat("Cannot use more than ", kMaxDecks, " decks"));
  }
  // Beside the hands, two cards are turned up: the designated joker and the first open card.
  if (n_decks * deck_validation::kDeckSize < (seats * kHandSize) + 2) {
    // With hands of 13, one deck of 48 seats three players, who need 41 cards, but not four, who
    // need 54. Zero decks fail here as well.
    return invalid_deck("Not enough cards for all players");
  }

  Cards deck = generate_decks(n_decks);
  if (!shuffle(deck)) return invalid_deck("Cannot read the system's entropy to shuffle");

  IndianRummyGame game;
  game.n_decks = n_decks;
  game.players.reserve(seats);
  auto next = deck.begin();
  for (std::size_t seat = 0; seat < seats; ++seat, next += kHandSize) {
    // The ids and names are moved out, so the argument lists must not be read after this loop.
    game.players.push_back({std::move(player_ids[seat]), std::move(player_names[seat]),
                            Cards(next, next + kHandSize)});
  }
  game.designated_joker = *next++;
  game.open_pile_stack.push_back(*next++);
  // Two hands of 13 from one deck leave 20 cards here. A pile's top is its back, so the first card
  // drawn is the last of the shuffled deck.
  game.closed_cards.assign(next, deck.end());
  return game;
}

const Player* IndianRummyGame::player_at_turn() const {
  // A restored game may hold an index past the last seat. The pointer is good only while `players`
  // stays unchanged.
  return next_turn_player_index < players.size() ? &players[next_turn_player_index] : nullptr;
}

GameState IndianRummyGame::get_state() const {
  const Player* next = player_at_turn();
  return {
      .players = players,
      .designated_joker = designated_joker,
      .open_pile_top = top_of(open_pile_stack),
      .next_turn_player = next != nullptr ? next->id : "",
      .is_complete = is_complete,
      .winner = winner,
      .final_scores = final_scores,
  };
}

}  // namespace rummy
