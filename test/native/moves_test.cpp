/*
 * Plays moves on a small three-player game and checks its state, messages and scores. Each test
 * starts from the fixture's fixed hands and piles and changes what it needs. Moves built by draw,
 * claim and pass go through play or fail_claim if they should take effect, or through rejection if
 * the game must stay as it was. An applied move alters the state for the next, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include "game/game.hpp"
#include "memory.hpp"
#include "support.hpp"

namespace rummy {
namespace {

using enum MoveType;
using Ids = std::vector<std::string>;

/// Ann wins with the open KC for her 2D. Bob's hand is worth 76, and Cy's is complete.
class Moves : public testing::Test {
 protected:
  // The back of each pile is its top: KC and 3S. The 8S makes Cy's 8H wild, and it stands in for
  // the 6D between 5D and 7D. Bob's QH fits nowhere, so all of his cards count: 10 + 15 + 21 + 30
  // = 76.
  Moves() {
    game.players = {
        {"p1", "Ann", cards("2D AS 2S 3S 4H 5H 6H 7H 9C 9D 9S KD KH")},
        {"p2", "Bob", cards("AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD QH")},
        {"p3", "Cy", cards("AC 2C 3C 4D 5D 8H 7D JC JD JS QD QH QC")},
    };
    game.designated_joker = card("8S");
    game.open_pile_stack = cards("6C KC");
    game.closed_cards = cards("4C 6D 3S");
  }

  static Move draw(std::string id, MoveType type, const char* received, const char* discarded) {
    return {std::move(id), type, maybe_card(received), maybe_card(discarded)};
  }

  static Move claim(Move move) {
    move.did_claim_win = true;
    return move;
  }

  /// Takes the open card and puts it back.
  [[nodiscard]] Move pass(std::string id) const {
    // Reads the pile when called, so it has to be built after the moves before it have been
    // played.
    return {std::move(id), OpenCard, game.open_pile_stack.back(), game.open_pile_stack.back()};
  }

  void play(const Move& move) { EXPECT_EQ(game.process_move(move), MoveResult::valid()); }

  void fail_claim(std::string id) {
    EXPECT_EQ(game.process_move(claim(pass(std::move(id)))),
              MoveResult::invalid("Invalid win claim - hand is not completed"));
  }

  // Compares the whole result as well, so a refusal that carried anything besides its message
  // would fail.
  std::string rejection(const Move& move) {
    const IndianRummyGame before = game;
    const MoveResult result = game.process_move(move);
    EXPECT_EQ(game, before);
    std::string message = result.error_message.value_or("");
    EXPECT_EQ(result, MoveResult::invalid(message));
    return message;
  }

  /// Plays `move`, after trying it on copies of the game with each of its allocations failing.
  void play_short_of_memory(const Move& move) {
    const IndianRummyGame before = game;
    const MoveResult expected = game.process_move(move);
    // A move that changed nothing would make the comparisons below meaningless.
    ASSERT_NE(game, before);
    // The allowance grows by one until the move succeeds. Each shorter run must throw and leave
    // the copy as it was, and the one that succeeds must match the run with plenty of memory.
    for (std::size_t allocations = 0;; ++allocations) {
      // The lists of a copy are full, so each has to allocate in order to grow.
      IndianRummyGame copy = before;
      MoveResult result;
      if (!runs_out_of_memory(allocations, [&] { result = copy.process_move(move); })) {
        EXPECT_GT(allocations, 0U);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(copy, game);
        return;
      }
      EXPECT_EQ(copy, before) << "after " << allocations << " allocations";
    }
  }

  IndianRummyGame game;
};

TEST_F(Moves, ADrawGoesToTheEndOfTheHandAndTheFirstEqualCardLeaves) {
  // Ann already holds a 3S, so drawing and discarding one moves it from fourth place to the last.
  const Move move = draw("p1", CloseCard, "3S", "3S");
  IndianRummyGame expected = game;
  expected.players[0].hand = cards("2D AS 2S 4H 5H 6H 7H 9C 9D 9S KD KH 3S");
  expected.closed_cards = cards("4C 6D");
  expected.open_pile_stack = cards("6C KC 3S");
  expected.moves = {move};
  expected.next_turn_player_index = 1;
  play(move);
  EXPECT_EQ(game, expected);

  play(draw("p2", OpenCard, "3S", "QH"));
  EXPECT_EQ(game.players[1].hand, cards("AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD 3S"));
  EXPECT_EQ(game.open_pile_stack, cards("6C KC QH"));
}

TEST_F(Moves, TheEndOfTheGameIsCheckedFirstAndThenTheTurn) {
  // The id differs in case and both cards are missing, so more than one check could refuse this
  // move.
  const Move malformed{"P1", CloseCard};
  EXPECT_EQ(rejection(malformed), R"(TURN ORDER VALIDATION FAILED - Wrong player turn.
CONTEXT:
- Expected player: Ann (p1)
- Received move from: P1
- Current turn: 0
- All players: [Ann(p1), Bob(p2), Cy(p3)]
- Game complete: false)");

  play(pass("p1"));
  play({"p2", Fold});
  // Ann is now the only one left and wins, but the fold that ends the game reports plain validity,
  // not a win.
  play({"p3", Fold});
  EXPECT_EQ(rejection(malformed), R"(GAME STATE VALIDATION FAILED - Game is already complete.
CONTEXT:
- Game complete: true
- Winner: p1
- Turn: 0
- Total moves played: 3
- Rule: No more moves allowed after game completion)");
}

TEST_F(Moves, ADrawNeedsBothCardsAndAPile) {
  // With the pile empty as well, the messages show the order of the checks: card received, card
  // discarded, pile.
  game.closed_cards.clear();
  EXPECT_EQ(rejection({"p1", CloseCard}), "Close card move must specify card_received");
  EXPECT_EQ(rejection(draw("p1", CloseCard, "AS", "")),
            "Close card move must specify card_discarded");
  EXPECT_EQ(rejection(draw("p1", CloseCard, "AS", "AS")),
            "Cannot draw from closed pile - closed pile is empty");
  EXPECT_TRUE(game.validate_move_with_details(pass("p1")).is_valid);

  game.open_pile_stack.clear();
  EXPECT_EQ(rejection({"p1", OpenCard}), "Open card move must specify card_received");
  EXPECT_EQ(rejection(draw("p1", OpenCard, "AS", "")),
            "Open card move must specify card_discarded");
  EXPECT_EQ(rejection(draw("p1", OpenCard, "AS", "AS")),
            "Cannot draw from open pile - open pile is empty");
}

TEST_F(Moves, TheCardsAreCheckedOnlyWhenTheMoveIsPlayed) {
  // Neither card is possible, as the 6C is not on top and the TS is not in the hand, and yet this
  // check passes the move.
  EXPECT_EQ(game.validate_move_with_details(claim(draw("p1", OpenCard, "6C", "TS"))),
            MoveResult::valid());
  EXPECT_EQ(rejection(draw("p1", OpenCard, "6C", "TS")),
            R"(OPEN PILE VALIDATION FAILED - Card received (6C) doesn't match top of open pile (KC).
CONTEXT:
- Player: p1
- Expected card from open pile: KC
- Card player claims to have received: 6C
- Rule: Player must take the card that is currently on top of the open pile.
- Turn: 0
- Open pile size: 2)");
  EXPECT_EQ(
      rejection(draw("p1", CloseCard, "KC", "2D")),
      R"(CLOSED PILE VALIDATION FAILED - Card received (KC) doesn't match top of closed pile (3S).
CONTEXT:
- Player: p1
- Expected card from closed pile: 3S
- Card player claims to have received: KC
- Rule: Player must take the card that is currently on top of the closed pile.
- Turn: 0
- Closed pile size: 3)");

  game.players[0].hand = cards("AS 2S");
  EXPECT_EQ(rejection(draw("p1", OpenCard, "KC", "TS")),
            R"(MOVE VALIDATION FAILED - Card discarded (TS) is not available for discard.
CONTEXT:
- Player: p1
- Original hand (13 cards): [AS, 2S]
- Card received: KC
- Temporary hand (14 cards): [AS, 2S, KC]
- Card attempted to discard: TS
- Valid discard options: Player can only discard from their original hand or the card they just received.
- Turn: 0
- Game complete: false)");
}

TEST_F(Moves, AClaimThatHoldsEndsTheGameAndKeepsTheTurn) {
  // A complete hand that did not win the game costs Cy 2, not 0.
  const PointsMap scores{{"p1", 0}, {"p2", 76}, {"p3", 2}};
  EXPECT_EQ(game.process_move(claim(draw("p1", OpenCard, "KC", "2D"))),
            MoveResult::won("p1", scores));
  const GameState state = game.get_state();
  EXPECT_TRUE(state.is_complete);
  EXPECT_EQ(state.winner, "p1");
  EXPECT_EQ(state.final_scores, scores);
  EXPECT_EQ(state.next_turn_player, "p1");
  EXPECT_EQ(state.open_pile_top, card("2D"));
}

TEST_F(Moves, FinalScoresCountTheDesignatedJokerAsNothing) {
  game.designated_joker = card("QS");
  // The QS makes the QH wild and worth 0, so the sum is 10 + 15 + 22 + 20 = 67.
  game.players[1].hand = cards("AS 2S 3S 4S 5C 5D 5H 7C 7D 8H KC JD QH");
  EXPECT_EQ(game.process_move(claim(draw("p1", OpenCard, "KC", "2D"))).scores.at("p2"), 67U);
}

TEST_F(Moves, OnlyTheFirstMoveOfAGameIsAnInitialDrop) {
  // The cards and the claim on a fold are not judged, but they are kept in the history.
  const Move decorated_fold = claim(draw("p1", Fold, "TS", "TS"));
  play(decorated_fold);
  EXPECT_FALSE(game.is_complete);
  play({"p2", Fold});
  EXPECT_EQ(game.moves, (std::vector<Move>{decorated_fold, {"p2", Fold}}));
  EXPECT_EQ(game.winner, "p3");
  // Bob had not moved before either, but the history was no longer empty, so he pays the middle
  // penalty.
  EXPECT_EQ(game.final_scores, (PointsMap{{"p1", 25}, {"p2", 50}, {"p3", 0}}));
}

TEST_F(Moves, AFailedClaimIsAppliedAndDropsTheClaimant) {
  const Move move = claim(draw("p1", CloseCard, "3S", "2D"));
  EXPECT_FALSE(game.process_move(move).is_valid);
  EXPECT_EQ(game.players[0].hand.back(), card("3S"));
  EXPECT_EQ(game.open_pile_stack.back(), card("2D"));
  EXPECT_EQ(game.moves, std::vector{move});

  // It never ends the game: the last player has every turn.
  fail_claim("p2");
  // Both others are out, so the turn comes straight back to Cy, whose claim then holds. Ann's
  // failed claim was the first move and still costs 50, not 25.
  play(pass("p3"));
  EXPECT_EQ(game.process_move(claim(pass("p3"))).scores,
            (PointsMap{{"p1", 50}, {"p2", 50}, {"p3", 0}}));
}

TEST_F(Moves, TheLastToFailAClaimPlaysOnAndCanWinOrFold) {
  game.players.pop_back();
  play(pass("p1"));
  fail_claim("p2");
  // Bob is already out, so the turn stays with Ann even after her own claim fails.
  fail_claim("p1");

  IndianRummyGame winning = game;
  // Winning overrides the earlier failure: Ann is among the middle folders but pays 0.
  EXPECT_EQ(winning.process_move(claim(draw("p1", OpenCard, "KC", "2D"))).scores,
            (PointsMap{{"p1", 0}, {"p2", 50}}));

  play({"p1", Fold});
  // Ann is listed twice, once for the claim and once for the fold, yet is charged only once.
  EXPECT_EQ(game.middle_folders, (Ids{"p2", "p1", "p1"}));
  EXPECT_EQ(game.final_scores, (PointsMap{{"p1", 50}, {"p2", 50}}));
  EXPECT_TRUE(rejection({"p1", Fold}).contains("\n- Winner: None\n- Turn: 0\n"));
}

TEST_F(Moves, SeatsThatShareAnIdPlayTheFirstHandAndPayForTheLast) {
  game.players[1].id = "p1";
  play(pass("p1"));

  IndianRummyGame folded = game;
  // Folding goes by id, so this one fold takes out both seats.
  folded.process_move({"p1", Fold});
  EXPECT_EQ(folded.winner, "p3");

  // The turn is at the second seat, but its id leads to the first seat's hand.
  play(draw("p1", CloseCard, "3S", "2D"));
  EXPECT_EQ(game.players[0].hand.back(), card("3S"));

  IndianRummyGame abandoned = game;
  // Two seats remain after this fold, though they share one id, so nobody has won yet.
  abandoned.process_move({"p3", Fold});
  EXPECT_FALSE(abandoned.is_complete);

  // The single entry for p1 holds the 76 of Bob's hand, the later seat.
  EXPECT_EQ(game.process_move(claim(pass("p3"))).scores, (PointsMap{{"p1", 76}, {"p3", 0}}));
}

TEST_F(Moves, ARestoredGameChargesItsOwnPenalties) {
  game.initial_drop_points = 7;
  game.middle_drop_points = 9;
  game.initial_folders = {"p2"};
  // Bob is in both lists and pays the initial penalty; "stranger" has no seat and gets no score.
  game.middle_folders = {"p2", "stranger", "p1", "p2", "p3"};

  // With no history this fold is an initial drop, and that outweighs the middle one.
  IndianRummyGame folded = game;
  folded.process_move({"p1", Fold});
  EXPECT_EQ(folded.final_scores, (PointsMap{{"p1", 7}, {"p2", 7}, {"p3", 9}}));

  EXPECT_EQ(game.process_move(claim(draw("p1", OpenCard, "KC", "2D"))).scores,
            (PointsMap{{"p1", 0}, {"p2", 7}, {"p3", 9}}));
}

TEST_F(Moves, RunningOutOfMemoryChangesNothing) {
  // Ids this long cannot be copied without allocating.
  const Ids ids{std::string(40, 'a'), std::string(40, 'b'), std::string(40, 'c')};
  for (std::size_t seat = 0; seat < ids.size(); ++seat) game.players[seat].id = ids[seat];

  const IndianRummyGame dealt = game;
  // The games end in a winning claim, in a win because the others folded, and in a last fold that
  // leaves no winner.
  const std::vector<std::vector<Move>> whole_games{
      {draw(ids[0], CloseCard, "3S", "2D"), draw(ids[1], OpenCard, "2D", "KC"),
       claim(pass(ids[2]))},
      {{ids[0], Fold}, {ids[1], Fold}},
      {claim(draw(ids[0], CloseCard, "3S", "2D")),
       claim(draw(ids[1], OpenCard, "2D", "KC")),
       {ids[2], Fold}},
  };
  for (const auto& moves : whole_games) {
    game = dealt;
    for (const Move& move : moves) play_short_of_memory(move);
    EXPECT_TRUE(game.is_complete);
  }
}

TEST_F(Moves, ATurnIndexThatNamesNoSeatAllowsNoMove) {
  game.next_turn_player_index = 3;
  // The empty id equals the empty name given for the next player, so the refusal must come from
  // the index and not from the turn check.
  EXPECT_EQ(rejection({"", Fold}), "No move is possible - turn index 3 names no player");
  EXPECT_EQ(game.get_state().next_turn_player, "");
  // Completion is checked even before the index.
  game.is_complete = true;
  EXPECT_TRUE(rejection({"", Fold}).starts_with("GAME STATE VALIDATION FAILED"));
}

}  // namespace
}  // namespace rummy
