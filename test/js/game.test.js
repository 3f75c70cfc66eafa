'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const {
  rummy,
  card,
  cards,
  FIRST_HAND,
  newGame,
  riggedGame,
  winningMove,
  fold,
  assertFails,
  assertShape,
} = require('./support');

const { JsIndianRummyGame } = rummy;

test('each game is dealt afresh, and its deck count is truncated', () => {
  const deal = () => JSON.parse(new JsIndianRummyGame(['a', 'b'], ['Ann', 'Bob'], 2.9).serialize());
  const { players, n_decks, closed_cards } = deal();
  assert.deepEqual([players[1].id, players[1].name, n_decks], ['b', 'Bob', 2]);
  assert.notDeepEqual(deal().closed_cards, closed_cards);
});

test('the constructor reports its first bad argument, then why it cannot deal', () => {
  const two = ['a', 'b'];
  const refused = 'Failed to create game: Invalid deck: ';
  for (const [args, code, message] of [
    [['ab', [1], 'x'], 'InvalidArg', 'Given napi value is not an array'],
    [[two, ['a', 1, null], 'x'], 'StringExpected', 'Expected a string, got number `1`'],
    [[two, [], '1'], 'NumberExpected', 'Expected a number, got string "1"'],
    [[two, two], 'NumberExpected', 'Expected a number, got undefined'],
    [[['a'], ['a'], -1], 'GenericFailure', `${refused}Need at least 2 players`],
    [[two, two, -1], 'GenericFailure', `${refused}Cannot use more than 100000 decks`],
    [[two, two, NaN], 'GenericFailure', `${refused}Not enough cards for all players`],
  ]) {
    assertFails(() => new JsIndianRummyGame(...args), code, message);
  }
});

test('a running game shows its players and piles', () => {
  const game = riggedGame();
  const bob = { id: 'b', name: 'Bob', hand: cards('9H KS') };
  assertShape(game.getState(), {
    players: [{ id: 'a', name: 'Ann', hand: cards(FIRST_HAND) }, bob],
    designatedJoker: card('QS'),
    openPileTop: card('KC'),
    nextTurnPlayer: 'a',
    isComplete: false,
    finalScores: {},
  });
  assertShape(game.getPlayer('b'), bob);
  assert.equal(game.getPlayer('B'), null);
  assert.equal(riggedGame(['a', 'a']).getPlayer('a').name, 'Ann');
  assertShape([game.getTopOpenCard(), game.getTopClosedCard()], cards('KC 4D'));
  assert.equal(game.isGameComplete(), false);
});

test('an ended game with empty piles and no seats', () => {
  const game = riggedGame(undefined, {
    players: [],
    open_pile_stack: [],
    closed_cards: [],
    winner: 'w',
    final_scores: { w: 2 ** 32 - 1 },
    is_complete: true,
  });
  assertShape(game.getState(), {
    players: [],
    designatedJoker: card('QS'),
    nextTurnPlayer: '',
    isComplete: true,
    winner: 'w',
    finalScores: { w: 2 ** 32 - 1 },
  });
  assert.deepEqual([game.getTopOpenCard(), game.getTopClosedCard()], [null, null]);
  assert.equal(game.isGameComplete(), true);
});

test('a move is accepted, rejected or won', () => {
  const closedDraw = { ...winningMove(), moveType: 'CloseCard', cardReceived: card('4D') };
  const lost = { isValid: false, isWin: false, scores: {} };
  for (const [move, result] of [
    [
      { ...closedDraw, didClaimWin: false },
      { ...lost, isValid: true },
    ],
    [Object.create(fold('a')), { ...lost, isValid: true }],
    [closedDraw, { ...lost, errorMessage: 'Invalid win claim - hand is not completed' }],
    [
      { ...closedDraw, cardDiscarded: undefined },
      { ...lost, errorMessage: 'Close card move must specify card_discarded' },
    ],
    [winningMove(), { isValid: true, isWin: true, winner: 'a', scores: { a: 0, b: 19 } }],
  ]) {
    assertShape(riggedGame().processMove(move), result);
  }
});

test('isValidMove changes nothing and does not look at the cards', () => {
  const game = riggedGame();
  const before = game.serialize();
  assert.equal(game.isValidMove(winningMove()), true);
  assert.equal(game.isValidMove({ ...winningMove(), cardReceived: card('TH') }), true);
  assert.equal(game.isValidMove(fold('b')), false);
  assert.equal(game.serialize(), before);
});

test('a malformed move throws: keys in order, then the texts of the cards', () => {
  const badCards = { cardReceived: card('XS'), cardDiscarded: card('YS') };
  const game = newGame();
  for (const [changes, code, message] of [
    [{ playerId: undefined, moveType: 1 }, 'InvalidArg', 'Missing field `playerId`'],
    [{ playerId: null }, 'StringExpected', 'Expected a string, got null on JsMove.playerId'],
    [{ moveType: undefined, cardReceived: 1 }, 'InvalidArg', 'Missing field `moveType`'],
    [
      { moveType: 2 },
      'StringExpected',
      'Failed to convert napi value into enum `JsMoveType`. StringExpected, ' +
        'Expected a string, got number `2` on JsMove.moveType',
    ],
    [
      { moveType: 'Fold\0' },
      'InvalidArg',
      'value `"Fold\\0"` does not match any variant of enum `JsMoveType` on JsMove.moveType',
    ],
    [
      { cardReceived: { rank: 'A' }, cardDiscarded: 1 },
      'InvalidArg',
      'Missing field `suit` on JsMove.cardReceived',
    ],
    [
      { cardDiscarded: { rank: 1 }, didClaimWin: 0 },
      'StringExpected',
      / on JsCard\.rank on JsMove\.cardDiscarded$/,
    ],
    [
      { didClaimWin: 0 },
      'BooleanExpected',
      'Expected a boolean, got number `0` on JsMove.didClaimWin',
    ],
    [{ ...badCards, didClaimWin: undefined }, 'InvalidArg', 'Missing field `didClaimWin`'],
    [badCards, 'GenericFailure', 'Invalid card received: Invalid card format: Invalid rank: X'],
    [
      { cardDiscarded: card('AY') },
      'GenericFailure',
      'Invalid card discarded: Invalid card format: Invalid suit: Y',
    ],
  ]) {
    assertFails(() => game.processMove({ ...fold('a'), ...changes }), code, message);
    assertFails(() => game.isValidMove({ ...fold('a'), ...changes }), code, message);
  }
  assert.throws(() => game.processMove({ ...fold('a'), cardReceived: null }), TypeError);
  assert.equal(game.isGameComplete(), false);
});

test('a getter that plays on the same game goes first', () => {
  const game = newGame(['a', 'b', 'c']);
  const result = game.processMove({
    ...fold('b'),
    get didClaimWin() {
      return !game.processMove(fold('a')).isValid;
    },
  });
  assert.equal(result.isValid, true);
  assert.deepEqual(game.getState().finalScores, { a: 25, b: 50, c: 0 });
});

test('every id gets its points, whatever its text', () => {
  const ids = ['a\0b', '__proto__'];
  const expected = Object.fromEntries([
    [ids[0], 0],
    [ids[1], 19],
  ]);
  const game = riggedGame(ids);
  const { scores } = game.processMove(winningMove(ids[0]));
  const series = new rummy.JsSyndicateGame(ids);
  series.addRummyGame(game);
  for (const points of [scores, game.getState().finalScores, series.getPlayerPoints()]) {
    assert.deepEqual(points, expected);
    assert.deepEqual(Object.getOwnPropertyDescriptor(points, '__proto__'), {
      value: 19,
      writable: true,
      enumerable: true,
      configurable: true,
    });
  }
});

test('a save is compact JSON, and restores to a game of its own', () => {
  const ids = ['"\\\n\x1b é🂡'.repeat(20), 'b'];
  const game = newGame(ids);
  const save = game.serialize();
  assert.equal(save, JSON.stringify(JSON.parse(save)));

  const restored = JsIndianRummyGame.deserialize(JSON.stringify(JSON.parse(save), null, 2));
  assert.ok(restored instanceof JsIndianRummyGame);
  assert.equal(restored.serialize(), save);
  assert.equal(restored.processMove(fold(ids[0])).isValid, true);
  assert.equal(game.serialize(), save);

  assertFails(
    () => JsIndianRummyGame.deserialize('{}'),
    'GenericFailure',
    'Deserialization failed: missing field `players` at line 1 column 2',
  );
});
