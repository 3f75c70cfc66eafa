/*
 * Declares the object that owns one engine game and answers JavaScript's calls on it, plus the
 * size estimate that is reported to the garbage collector. Instances start from `create` or
 * `deserialize`, since the constructor that takes a game is private.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bindings/shapes.hpp"
#include "game/game.hpp"

namespace rummy::bindings {

/// Roughly how many bytes a game takes.
std::size_t footprint_of(const IndianRummyGame& game);

/// The native object behind an instance of the JavaScript class of this name.
class JsIndianRummyGame {
 public:
  // Besides naming the class in messages, its address goes into the type tag that tells wrapped
  // objects apart.
  static constexpr const char* kName = "JsIndianRummyGame";

  static JsIndianRummyGame create(std::vector<std::string> player_ids,
                                  std::vector<std::string> player_names, std::uint32_t n_decks);
  static JsIndianRummyGame deserialize(const std::string& text);

  [[nodiscard]] std::optional<JsPlayer> get_player(const std::string& id) const;
  [[nodiscard]] JsGameState get_state() const;
  [[nodiscard]] std::optional<JsCard> get_top_closed_card() const;
  [[nodiscard]] std::optional<JsCard> get_top_open_card() const;
  [[nodiscard]] bool is_game_complete() const;
  [[nodiscard]] bool is_valid_move(const JsMove& move) const;
  // Not `const`, which is what makes `method_callback` report the footprint again after the call;
  // a method that changes the game's size must stay so.
  JsMoveResult process_move(const JsMove& move);
  [[nodiscard]] std::string serialize() const;

  [[nodiscard]] const IndianRummyGame& game() const { return game_; }
  [[nodiscard]] std::size_t footprint() const { return footprint_of(game_); }

 private:
  explicit JsIndianRummyGame(IndianRummyGame game) : game_(std::move(game)) {}

  IndianRummyGame game_;
};

}  // namespace rummy::bindings
