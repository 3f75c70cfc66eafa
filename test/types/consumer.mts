// Compiled in strict mode against the installed package, and then run.

import {
  score,
  isCompleteDeck,
  isCompletedHand,
  completedHandExists,
  JsMoveType,
  JsIndianRummyGame,
  JsSyndicateGame,
} from 'rummy-rules';
import type { JsCard, JsMove, JsMoveResult } from 'rummy-rules';

class Table extends JsIndianRummyGame {
  turn(): string {
    return this.getState().nextTurnPlayer;
  }
}

const ids = ['a', 'b'] as const;
const table: Table = Table.deserialize(new JsIndianRummyGame(ids, ids, 1).serialize());
const hand: JsCard[] = table.getPlayer('a')?.hand ?? [];
const { designatedJoker, openPileTop } = table.getState();

score(hand, designatedJoker) satisfies number;
isCompleteDeck(hand) satisfies boolean;
isCompletedHand(hand, table.getTopClosedCard()) satisfies boolean;
completedHandExists(hand)?.remainingCards satisfies JsCard[] | undefined;

const move: JsMove = {
  playerId: table.turn(),
  moveType: JsMoveType.Fold,
  cardReceived: openPileTop,
  didClaimWin: false,
};
table.isValidMove(move) satisfies boolean;
const result: JsMoveResult = table.processMove(move);
table.isGameComplete() satisfies boolean;

const series = JsSyndicateGame.deserialize(new JsSyndicateGame(ids).serialize());
series.addRummyGame(table);
series.getGameCount() satisfies number;
series.getPlayerPoints()['a'] satisfies number | undefined;
series.getLeaderboard() satisfies [string, string][];

export function mistakes(): void {
  // @ts-expect-error The Ten is "T".
  score([{ rank: '10', suit: 'S' }]);
  // @ts-expect-error Move types are exact.
  table.processMove({ ...move, moveType: 'fold' });
  // @ts-expect-error A move's card is never null.
  table.processMove({ ...move, cardReceived: table.getTopOpenCard() });
  // @ts-expect-error There may be no winner.
  result.winner.length;
  // @ts-expect-error A copy of a game's members is no game.
  series.addRummyGame(table as Pick<Table, keyof Table>);
}
