/*
 * Pins the exact JSON text of games and series, and checks that reading it back gives equal
 * values. One fixed string serves both directions: the writer must produce it byte for byte, and
 * the reader must accept it. A second test does the same for string escaping.
 */
#include <gtest/gtest.h>

#include "game/series.hpp"
#include "support.hpp"

namespace rummy {
namespace {

using namespace std::string_literals;

// Users keep such texts for years. If this has to change, their games no longer load.
const std::string kSavedGame =
    R"({"players":[{"id":"a","name":"Ann","hand":[{"rank":"Ace","suit":"Spades"},)"
    R"({"rank":"Ten","suit":"Joker"}]},{"id":"","name":"","hand":[]}],)"
    R"("initial_drop_points":0,"middle_drop_points":4294967295,"n_decks":18446744073709551615,)"
    R"("designated_joker":{"rank":"King","suit":"Clubs"},)"
    R"("open_pile_stack":[{"rank":"Two","suit":"Diamonds"},{"rank":"Three","suit":"Hearts"},)"
    R"({"rank":"Four","suit":"Hearts"},{"rank":"Five","suit":"Hearts"}],)"
    R"("closed_cards":[{"rank":"Six","suit":"Hearts"},{"rank":"Seven","suit":"Hearts"},)"
    R"({"rank":"Eight","suit":"Hearts"},{"rank":"Nine","suit":"Hearts"}],)"
    R"("next_turn_player_index":7,"initial_folders":["x"],"middle_folders":["z","y,"],"moves":[)"
    R"({"player_id":"a","move_type":"Fold","card_received":null,"card_discarded":null,)"
    R"("did_claim_win":false},{"player_id":"b","move_type":"OpenCard",)"
    R"("card_received":{"rank":"Jack","suit":"Spades"},"card_discarded":null,"did_claim_win":true},)"
    R"({"player_id":"c","move_type":"CloseCard","card_received":null,)"
    R"("card_discarded":{"rank":"Queen","suit":"Spades"},"did_claim_win":false}],)"
    R"("winner":"nobody","final_scores":{"\"":1,"a":2,"é":3},"is_complete":true})";

TEST(Writer, AGameIsWrittenAndReadBackHoweverItBreaksTheRules) {
  // Nothing here may be validated or normalised on the way through: turn index 7 with two players,
  // a winner who is not a player. UINT64_MAX would lose digits if it passed through a double. The
  // scores are listed as é, a, quote but are written in byte order of their keys.
  const IndianRummyGame game{
      .players = {{"a", "Ann", cards("AS TJ")}, {}},
      .initial_drop_points = 0,
      .middle_drop_points = UINT32_MAX,
      .n_decks = UINT64_MAX,
      .designated_joker = card("KC"),
      .open_pile_stack = cards("2D 3H 4H 5H"),
      .closed_cards = cards("6H 7H 8H 9H"),
      .next_turn_player_index = 7,
      .initial_folders = {"x"},
      .middle_folders = {"z", "y,"},
      .moves = {{"a", MoveType::Fold},
                {"b", MoveType::OpenCard, card("JS"), std::nullopt, true},
                {"c", MoveType::CloseCard, std::nullopt, card("QS")}},
      .winner = "nobody",
      .final_scores = {{"é", 3}, {"a", 2}, {"\"", 1}},
      .is_complete = true,
  };
  EXPECT_EQ(saved_text(game), kSavedGame);
  // Reads the fixed text rather than fresh output, so a matching change in writer and reader still
  // fails.
  EXPECT_EQ(IndianRummyGame::deserialize(kSavedGame).value(), game);

  // The repeated "b" must survive, in order.
  const SyndicateGame series{{game, game}, {"b", "a", "b"}};
  EXPECT_EQ(series.serialize(),
            R"({"games":[)" + kSavedGame + "," + kSavedGame + R"(],"player_ids":["b","a","b"]})");
  EXPECT_EQ(SyndicateGame::deserialize(series.serialize()).value(), series);
}

TEST(Writer, EscapesOnlyWhatJsonRequires) {
  // The s suffix keeps the length; as a plain C string the text would end at \0.
  const auto series = SyndicateGame::create({"\"\\\b\t\n\f\r\0\x1b\x1f /\x7f é🂡"s});
  // The literal is split because \x7f would stay four characters inside a raw string. DEL, the
  // slash and non-ASCII text go out unescaped.
  EXPECT_EQ(series.serialize(), R"({"games":[],"player_ids":["\"\\\b\t\n\f\r\u0000\u001b\u001f /)"
                                "\x7f é🂡\"]}");
  EXPECT_EQ(SyndicateGame::deserialize(series.serialize()).value(), series);
}

}  // namespace
}  // namespace rummy
