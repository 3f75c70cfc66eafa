'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { rummy, newGame, fold, assertFails, assertShape } = require('./support');

const { JsSyndicateGame } = rummy;

test('a series counts copies of completed games, also after it is restored', () => {
  const series = new JsSyndicateGame(['d', 'c', 'b', 'a']);
  const game = newGame();
  assert.equal(series.addRummyGame(game), undefined);
  game.processMove(fold('a'));
  assertShape(series.getPlayerPoints(), { a: 0, b: 0, c: 0, d: 0 });
  for (let i = 0; i < 4; i++) series.addRummyGame(game);
  const other = newGame(['d', 'b']);
  other.processMove(fold('d'));
  series.addRummyGame(other);

  for (const each of [series, JsSyndicateGame.deserialize(series.serialize())]) {
    assert.equal(each.getGameCount(), 6);
    assertShape(each.getPlayerPoints(), { a: 100, b: 0, c: 0, d: 25 });
    assertShape(each.getLeaderboard(), [
      ['b', '0'],
      ['c', '0'],
      ['d', '25'],
      ['a', '100'],
    ]);
  }
});

test('bad arguments are refused and leave the series empty', () => {
  const series = new JsSyndicateGame([]);
  for (const notAGame of [undefined, null, 1, {}, series]) {
    assertFails(
      () => series.addRummyGame(notAGame),
      'InvalidArg',
      'Failed to recover `JsIndianRummyGame` type from napi value',
    );
  }
  assert.equal(series.serialize(), '{"games":[],"player_ids":[]}');
  assertShape([series.getPlayerPoints(), series.getLeaderboard()], [{}, []]);

  assertFails(() => new JsSyndicateGame(), 'InvalidArg', 'Given napi value is not an array');
  assertFails(
    () => JsSyndicateGame.deserialize(''),
    'GenericFailure',
    'Deserialization failed: Parsing error: EOF while parsing a value at line 1 column 0',
  );
});
