'use strict';

// Three simple players play a series of games.

const {
  completedHandExists,
  JsIndianRummyGame,
  JsMoveType,
  JsSyndicateGame,
} = require('rummy-rules');

const IDS = ['asha', 'bala', 'chitra'];
const NAMES = ['Asha', 'Bala', 'Chitra'];
const RANKS = 'A23456789TJQK';

/** The card with the fewest partners for a sequence or a set. Jokers are kept. */
function leastUseful(cards, joker) {
  const arePartners = (a, b) => {
    const distance = Math.abs(RANKS.indexOf(a.rank) - RANKS.indexOf(b.rank));
    return a.suit === b.suit ? distance === 1 || distance === 2 : distance === 0;
  };
  const worth = (card) =>
    card.rank === joker.rank
      ? cards.length
      : cards.filter((other) => arePartners(card, other)).length;
  return cards.reduce((worst, card) => (worth(card) < worth(worst) ? card : worst));
}

/** Every move wins, takes from the closed pile or folds, so every game comes to an end. */
function chooseMove(game) {
  const { nextTurnPlayer: playerId, designatedJoker } = game.getState();
  const draw = (moveType, cardReceived) => {
    const cards = [...game.getPlayer(playerId).hand, cardReceived];
    const win = completedHandExists(cards, designatedJoker);
    const cardDiscarded = win ? win.remainingCards[0] : leastUseful(cards, designatedJoker);
    return { playerId, moveType, cardReceived, cardDiscarded, didClaimWin: win !== null };
  };

  const openDraw = draw(JsMoveType.OpenCard, game.getTopOpenCard());
  if (openDraw.didClaimWin) return openDraw;
  const closedCard = game.getTopClosedCard();
  if (closedCard) return draw(JsMoveType.CloseCard, closedCard);
  return { playerId, moveType: JsMoveType.Fold, didClaimWin: false };
}

function play(game, moveLimit = Infinity) {
  for (let moves = 0; moves < moveLimit && !game.isGameComplete(); moves++) {
    const result = game.processMove(chooseMove(game));
    if (!result.isValid) throw new Error(result.errorMessage);
  }
}

const series = new JsSyndicateGame(IDS);
for (let number = 1; number <= 5; number++) {
  let game = new JsIndianRummyGame(IDS, NAMES, 2);
  if (number === 3) {
    play(game, 6);
    const saved = game.serialize();
    game = JsIndianRummyGame.deserialize(saved);
    console.log(`Game ${number} was saved midway in ${saved.length} bytes, and restored.`);
  }
  play(game);
  series.addRummyGame(game);

  const { winner, finalScores } = game.getState();
  console.log(`Game ${number} goes to ${game.getPlayer(winner).name}:`, finalScores);
}

console.log('\nLeaderboard, fewest points first:');
for (const [id, points] of series.getLeaderboard())
  console.log(`  ${id.padEnd(8)}${points.padStart(4)}`);
