'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');

/** The build under test. The sanitizer run points this at its own. */
const buildDirectory = path.resolve(
  __dirname,
  '../..',
  process.env.BUILD_DIR ?? 'build',
  'Release',
);
const addonPath = path.join(buildDirectory, 'rummy_rules.node');

const rummy = require(addonPath);

const card = (text) => ({ rank: text[0], suit: text[1] });
const cards = (text) => text.split(' ').map(card);

const NAMES = {
  rank: { A: 'Ace', 2: 'Two', 3: 'Three', 4: 'Four', 9: 'Nine', Q: 'Queen', K: 'King' },
  suit: { S: 'Spades', C: 'Clubs', D: 'Diamonds', H: 'Hearts' },
};
const savedCards = (text) =>
  cards(text).map(({ rank, suit }) => [NAMES.rank[rank], NAMES.suit[suit]]);

const FIRST_HAND = '2D AS 2S 3S AH 2H 3H 4H 9C 9D 9S KD KH';

const newGame = (ids = ['a', 'b']) => new rummy.JsIndianRummyGame(ids, ids, 2);

/** A game that the first player wins with `winningMove`, against 19 points. */
function riggedGame([first, second] = ['a', 'b'], overrides = {}) {
  return rummy.JsIndianRummyGame.deserialize(
    JSON.stringify({
      ...JSON.parse(newGame().serialize()),
      players: [
        { id: first, name: 'Ann', hand: savedCards(FIRST_HAND) },
        { id: second, name: 'Bob', hand: savedCards('9H KS') },
      ],
      designated_joker: savedCards('QS')[0],
      open_pile_stack: savedCards('4C KC'),
      closed_cards: savedCards('3C 4D'),
      ...overrides,
    }),
  );
}

const winningMove = (playerId = 'a') => ({
  playerId,
  moveType: 'OpenCard',
  cardReceived: card('KC'),
  cardDiscarded: card('2D'),
  didClaimWin: true,
});

const fold = (playerId) => ({ playerId, moveType: 'Fold', didClaimWin: false });

/** `message` is the whole text or a pattern. */
function assertFails(call, code, message) {
  assert.throws(call, { constructor: Error, code, message });
}

/** Unlike `deepEqual`, this also holds the keys to their order. */
function assertShape(actual, expected) {
  assert.deepEqual(actual, expected);
  assert.equal(JSON.stringify(actual), JSON.stringify(expected));
}

module.exports = {
  rummy,
  addonPath,
  buildDirectory,
  card,
  cards,
  FIRST_HAND,
  newGame,
  riggedGame,
  winningMove,
  fold,
  assertFails,
  assertShape,
};
