#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/card.hpp"
#include "lib/points.hpp"

namespace rummy {

/// Points by player id. It is ordered, so saves are repeatable and no choice of ids can flood it.
using PointsMap = std::map<std::string, Points>;

/// One seat. Nothing requires its id to be unique.
struct Player {
  std::string id;
  std::string name;
  Cards hand;

  bool operator==(const Player&) const = default;
};

enum class MoveType : std::uint8_t {
  OpenCard,   ///< Draw from the open pile, then discard.
  CloseCard,  ///< Draw from the closed pile, then discard.
  Fold,       ///< Drop out of the game.
};

/// Indexed by `MoveType`. JavaScript and saved games use the same names.
inline constexpr auto kMoveTypeNames =
    std::to_array<std::string_view>({"OpenCard", "CloseCard", "Fold"});

/// A draw needs both cards. A fold ignores the cards and the claim, but the history keeps them.
struct Move {
  std::string player_id;
  MoveType move_type = MoveType::Fold;
  std::optional<Card> card_received = std::nullopt;
  std::optional<Card> card_discarded = std::nullopt;
  bool did_claim_win = false;

  bool operator==(const Move&) const = default;
};

/// The answer to a move: accepted, rejected with a message, or won.
struct MoveResult {
  bool is_valid = false;
  bool is_win = false;
  std::optional<std::string> winner;
  PointsMap scores;
  std::optional<std::string> error_message;

  static MoveResult valid() { return {true, false, {}, {}, {}}; }
  static MoveResult invalid(std::string message) {
    return {false, false, {}, {}, std::move(message)};
  }
  static MoveResult won(std::string winner, PointsMap scores) {
    return {true, true, std::move(winner), std::move(scores), {}};
  }

  bool operator==(const MoveResult&) const = default;
};

/// A snapshot, which shares nothing with its game.
struct GameState {
  std::vector<Player> players;
  Card designated_joker;
  std::optional<Card> open_pile_top;
  /// Empty if the turn index of a restored game names no seat.
  std::string next_turn_player;
  bool is_complete;
  std::optional<std::string> winner;
  PointsMap final_scores;
};

}  // namespace rummy
