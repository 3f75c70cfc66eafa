'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { rummy, card, cards, assertFails, assertShape } = require('./support');

const { score, isCompleteDeck, isCompletedHand, completedHandExists } = rummy;
const WITH_JOKER = [score, isCompletedHand, completedHandExists];
const COMPLETE = 'AS 2S 3S 4H 5H 6H 7H 9C 9D 9S KD KH KC';

test('the designated joker reaches each rule; undefined and null mean none', () => {
  const hand = cards('AS 2S 3S 4S 5C 5D 5H 7C 7D 7H KC KD KH');
  const judge = (...joker) => WITH_JOKER.map((rule) => rule(hand, ...joker));
  for (const none of [[], [undefined], [null], [null, card('7S')]]) {
    assert.deepEqual(judge(...none), [66, false, null]);
  }
  assert.deepEqual(judge(card('7S')), [0, true, { completedHand: hand, remainingCards: [] }]);
});

test('isCompleteDeck takes 48 cards and never reads a second argument', () => {
  const deck = [...'SCDH'].flatMap((suit) => [...'A23456789JQK'].map((rank) => ({ rank, suit })));
  assert.equal(isCompleteDeck(deck, 'no card'), true);
  assert.equal(isCompleteDeck([]), false);
});

test('completedHandExists gives any fourteenth card back, also the twin of one in the hand', () => {
  for (const rank of 'A23456789TJQK') {
    for (const suit of 'SCDHJ') {
      assertShape(completedHandExists([...cards(COMPLETE), { suit, rank }]), {
        completedHand: cards(COMPLETE),
        remainingCards: [{ rank, suit }],
      });
    }
  }
});

test('a card is any object whose rank and suit join to two letters', () => {
  const nines = [
    { rank: '9S', suit: '' },
    { rank: '', suit: '9S' },
    Object.create({ rank: '9', suit: 'S', extra: 1 }),
    new Proxy({}, { get: (_, key) => card('9S')[key] }),
  ];
  assert.equal(score(nines), 36);
  assert.equal(score(Array(1000).fill(card('9S'))), 9000);
});

test('a malformed card list is refused', () => {
  const notArrays = [undefined, null, 7, 'AS', { length: 0 }, new Uint8Array(13)];
  const format = 'Invalid card: Invalid card format: ';
  const badCards = [
    ['AS', 'InvalidArg', 'Missing field `rank`'],
    [{ rank: 'A' }, 'InvalidArg', 'Missing field `suit`'],
    [{ rank: 1 }, 'StringExpected', 'Expected a string, got number `1` on JsCard.rank'],
    [{ rank: 'A', suit: null }, 'StringExpected', 'Expected a string, got null on JsCard.suit'],
    [card('XY'), 'GenericFailure', `${format}Invalid rank: X`],
    [card('A\0'), 'GenericFailure', `${format}Invalid suit: \0`],
    [card('éS'), 'GenericFailure', `${format}Invalid rank: é`],
  ];
  for (const rule of [...WITH_JOKER, isCompleteDeck]) {
    for (const value of notArrays) {
      assertFails(() => rule(value), 'InvalidArg', 'Given napi value is not an array');
    }
    for (const [bad, code, message] of badCards) {
      assertFails(() => rule([card('AS'), bad]), code, message);
    }
  }
});

test('a text of any length is read whole', () => {
  const fault =
    'Invalid card: Invalid card format: Card string must be exactly 2 characters, got: ';
  for (let length = 2; length < 80; length++) {
    const rank = `${'x'.repeat(length)}🂡`;
    assertFails(() => score([{ rank, suit: 'S' }]), 'GenericFailure', `${fault}${rank}S`);
  }
});

test('shapes are checked before texts, and the hand before the joker', () => {
  for (const rule of WITH_JOKER) {
    for (const [hand, joker, code, message] of [
      [[card('XS'), { rank: 1 }], 'AS', 'StringExpected', / on JsCard\.rank$/],
      [[card('XS')], 'AS', 'InvalidArg', 'Missing field `rank`'],
      [[], false, 'InvalidArg', 'Missing field `rank`'],
      [cards('XS AS YS'), card('1S'), 'GenericFailure', /^Invalid card: .* rank: X$/],
      [[], card('1S'), 'GenericFailure', /^Invalid designated joker: .* format: Invalid rank: 1$/],
    ]) {
      assertFails(() => rule(hand, joker), code, message);
    }
  }
});

test("describing a value runs none of the caller's code", () => {
  const trap = new Proxy({}, { get: () => assert.fail('the value was inspected') });
  for (const [rank, description] of [
    [true, 'boolean `true`'],
    [-1.5, 'number `-1.5`'],
    [2n ** 64n, 'bigint `18446744073709551616`'],
    [Symbol('secret'), 'symbol'],
    [new Proxy({}, trap), 'object'],
    [new Proxy(() => {}, trap), 'function'],
  ]) {
    const message = `Expected a string, got ${description} on JsCard.rank`;
    assertFails(() => score([{ rank }]), 'StringExpected', message);
  }
});

test('an exception raised while reading reaches the caller as it is', () => {
  const thrown = Symbol('thrown');
  const get = () => {
    throw thrown;
  };
  for (const hand of [Object.defineProperty([], 0, { get }), [new Proxy({}, { get })]]) {
    assert.throws(
      () => score(hand),
      (error) => error === thrown,
    );
  }
  assert.throws(() => score([null]), TypeError);
  assert.throws(() => score(new Array(2 ** 32 - 1)), TypeError);
});
