#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records.hpp"
#include "game/saved/reader_error.hpp"
#include "lib/card.hpp"
#include "lib/error.hpp"

namespace rummy {

/// One game. A restored one is not checked against the rules, so no operation may assume anything
/// about the sizes of hands and piles, the turn index or the ids in the lists.
struct IndianRummyGame {
  std::vector<Player> players;
  Points initial_drop_points = 25;
  Points middle_drop_points = 50;
  std::uint64_t n_decks = 0;
  /// It lies in no hand and no pile.
  Card designated_joker{};
  Cards open_pile_stack;
  /// Never refilled.
  Cards closed_cards;
  std::uint64_t next_turn_player_index = 0;
  /// Who folded as the game's very first move.
  std::vector<std::string> initial_folders;
  /// Who folded later, or claimed a win that did not hold.
  std::vector<std::string> middle_folders;
  std::vector<Move> moves;
  std::optional<std::string> winner;
  PointsMap final_scores;
  bool is_complete = false;

  /// Seats the players, shuffles `n_decks` decks together and deals.
  static std::expected<IndianRummyGame, RummyError> create(std::vector<std::string> player_ids,
                                                           std::vector<std::string> player_names,
                                                           std::uint64_t n_decks);

  [[nodiscard]] GameState get_state() const;

  /// The checks that need no look at the cards: the game is running, it is the mover's turn, and a
  /// draw names two cards and a pile that is not empty.
  [[nodiscard]] MoveResult validate_move_with_details(const Move& move) const;

  /// A rejected move changes nothing, except a failed win claim: its draw and discard stand, and
  /// the claimant is dropped. A move that throws for want of memory changes nothing.
  MoveResult process_move(Move move);

  /// Appends the saved game to `out`.
  void serialize(std::string& out) const;
  static std::expected<IndianRummyGame, ReaderError> deserialize(std::string_view text);

  bool operator==(const IndianRummyGame&) const = default;

 private:
  /// Null if the turn index names no seat.
  [[nodiscard]] const Player* player_at_turn() const;

  MoveResult process_card_move(Move move, bool from_open_pile);
  MoveResult process_fold(Move move);
  void advance_turn(const PointsMap& drops) noexcept;
  void finish(std::optional<std::string> winner_id, PointsMap scores) noexcept;
  [[nodiscard]] PointsMap calculate_final_scores(const std::optional<std::string>& winner_id,
                                                 const PointsMap& drops) const;
};

inline std::optional<Card> top_of(const Cards& pile) {
  if (pile.empty()) return std::nullopt;
  return pile.back();
}

}  // namespace rummy
