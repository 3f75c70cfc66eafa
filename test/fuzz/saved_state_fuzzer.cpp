// Any bytes are refused or load. What loads writes back to a fixed point, and survives a snapshot
// and moves.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "game/series.hpp"

namespace {

using namespace rummy;

// The fuzzer records an abort as a finding, so a broken property ends the run at once with its
// input.
void require(bool holds, std::string_view property) {
  if (holds) return;
  std::cerr << "Violated: " << property << '\n';
  std::abort();
}

// The text may differ from the bytes first loaded; only the game read back from it has to be
// equal.
void check_fixed_point(const IndianRummyGame& game) {
  std::string text;
  game.serialize(text);
  const auto restored = IndianRummyGame::deserialize(text);
  require(restored && *restored == game, "a saved game restores");
}

// A failed win claim is reported as invalid but still played, so its message tells it apart from a
// refusal, which must leave the game as it was.
void play(IndianRummyGame& game, const Move& move) {
  const IndianRummyGame before = game;
  const MoveResult result = game.process_move(move);
  const bool is_applied =
      result.is_valid || result.error_message == "Invalid win claim - hand is not completed";
  require(is_applied == (game != before), "a move changes the game exactly if it is applied");
}

// Takes its own copy to play on. A move may also grow the history, so the first loop runs over a
// copy of that list.
void exercise(IndianRummyGame game) {
  check_fixed_point(game);

  // The history is the fuzzer's own choice of moves.
  for (const Move& move : std::vector(game.moves)) play(game, move);
  for (const bool did_claim_win : {false, true}) {
    for (const MoveType type : {MoveType::OpenCard, MoveType::CloseCard, MoveType::Fold}) {
      // Read again for each move, because the one before may have passed the turn or changed the
      // piles.
      const GameState state = game.get_state();
      const auto top = type == MoveType::OpenCard ? state.open_pile_top : top_of(game.closed_cards);
      play(game, {state.next_turn_player, type, top, top, did_claim_win});
    }
  }
  check_fixed_point(game);
}

void exercise(const SyndicateGame& series) {
  const auto restored = SyndicateGame::deserialize(series.serialize());
  require(restored && *restored == series, "a saved series restores");
  require(series.get_leaderboard().size() <= series.player_ids.size(),
          "only listed ids are ranked");
  for (const IndianRummyGame& game : series.games) exercise(game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The same bytes are tried in both formats, and refusing them is no failure.
  if (const auto game = IndianRummyGame::deserialize(text)) exercise(*game);
  if (const auto series = SyndicateGame::deserialize(text)) exercise(*series);
  return 0;
}
