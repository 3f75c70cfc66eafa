'use strict';

// Times each call beside its yardstick, in alternating rounds, and prints the median ratio.

const assert = require('node:assert');
const rummy = require('..');
const bareRead = require('../build/Release/bare_read.node');

const ROUNDS = 31;
const ROUND_MICROSECONDS = 20_000;

// Found by slow_hands.cpp.
const SLOWEST_13 = '2S 7S 7J AS 8S 5S 8S 9S 6S 8J AS 4S 3S';
const SLOWEST_14 = 'QJ 7S AS 2J 8S 5S 2C 5J 4S 2S 3S 6S 8S AS';

const cards = (text) => text.split(' ').map(([rank, suit]) => ({ rank, suit }));

/**
 * A side of a comparison is a function that prepares `count` calls, untimed, and returns the
 * function that makes call number `i`.
 */
function microsecondsPerCall(prepare, count) {
  const call = prepare(count);
  const start = performance.now();
  for (let i = 0; i < count; i++) call(i);
  return ((performance.now() - start) * 1000) / count;
}

const median = (numbers) => numbers.toSorted((a, b) => a - b)[numbers.length >> 1];

function compare({ name, against, target, subject, yardstick }) {
  const sides = [subject, yardstick].map((prepare) => {
    const count = Math.ceil(ROUND_MICROSECONDS / microsecondsPerCall(prepare, 1000));
    return () => microsecondsPerCall(prepare, count);
  });
  const rounds = Array.from({ length: ROUNDS }, () => sides.map((time) => time()));
  const ratio = median(rounds.map(([ours, theirs]) => ours / theirs));
  const time = median(rounds.map(([ours]) => ours));
  const verdict = ratio <= target ? 'met' : 'MISSED';
  return `| ${name} | ${against} | ${ratio.toFixed(2)} | ${target} ${verdict} | ${time.toFixed(1)} |`;
}

function dealHands(count) {
  const deck = [...'SCDHSCDH'].flatMap((suit) => [...'A23456789JQK'].map((rank) => rank + suit));
  return Array.from({ length: count }, () => {
    const pile = [...deck];
    const draw = () => pile.splice(Math.floor(Math.random() * pile.length), 1)[0];
    const [joker, ...hand] = cards(Array.from({ length: 14 }, draw).join(' '));
    return { hand, joker };
  });
}

function handComparison(name, target, rule, deals) {
  const cycle = (call) => () => (i) => call(deals[i % deals.length]);
  return {
    name,
    against: 'bare read of the same cards',
    target,
    subject: cycle(({ hand, joker }) => rule(hand, joker)),
    yardstick: cycle(({ hand }) => bareRead(hand)),
  };
}

/** Draws the top of the closed pile and discards the first card of the hand. */
function nextMove(game) {
  const playerId = game.getState().nextTurnPlayer;
  return {
    playerId,
    moveType: 'CloseCard',
    cardReceived: game.getTopClosedCard(),
    cardDiscarded: game.getPlayer(playerId).hand[0],
    didClaimWin: false,
  };
}

function gameComparisons() {
  const { JsIndianRummyGame } = rummy;
  const game = new JsIndianRummyGame(
    ['p1', 'p2', 'p3', 'p4'],
    ['Asha', 'Bala', 'Chitra', 'Dev'],
    2,
  );
  for (let i = 0; i < 40; i++) assert(game.processMove(nextMove(game)).isValid);
  const move = nextMove(game);
  const state = game.getState();
  const save = game.serialize();
  const parsedSave = JSON.parse(save);
  const repeat = (call) => () => call;

  return [
    {
      name: '`processMove`, accepted',
      against: 'bare read of 13 cards',
      target: 1.5,
      subject(count) {
        const copies = Array.from({ length: count }, () => JsIndianRummyGame.deserialize(save));
        return (i) => assert(copies[i].processMove(move).isValid);
      },
      yardstick: repeat(() => bareRead(state.players[0].hand)),
    },
    {
      name: '`getState`',
      against: '`structuredClone` of the state',
      target: 1,
      subject: repeat(() => game.getState()),
      yardstick: repeat(() => structuredClone(state)),
    },
    {
      name: '`serialize`',
      against: '`JSON.stringify` of the parsed save',
      target: 0.6,
      subject: repeat(() => game.serialize()),
      yardstick: repeat(() => JSON.stringify(parsedSave)),
    },
    {
      name: '`deserialize`',
      against: '`JSON.parse` of the save',
      target: 1,
      subject: repeat(() => JsIndianRummyGame.deserialize(save)),
      yardstick: repeat(() => JSON.parse(save)),
    },
  ];
}

/** Once both players have failed a claim, the second keeps the turn and can go on failing. */
function failedClaimComparison() {
  const { JsIndianRummyGame } = rummy;
  const ids = ['p1', 'p2'];
  const game = new JsIndianRummyGame(ids, ids, 1);
  const { players, designatedJoker, openPileTop: card } = game.getState();
  if (players.some(({ hand }) => rummy.isCompletedHand(hand, designatedJoker))) {
    return failedClaimComparison();
  }

  const claim = {
    moveType: 'OpenCard',
    cardReceived: card,
    cardDiscarded: card,
    didClaimWin: true,
  };
  const [first, second] = ids.map((playerId) => ({ playerId, ...claim }));
  const fail = (game, move) => assert.match(game.processMove(move).errorMessage, /^Invalid win/);
  fail(game, first);
  const earlySave = game.serialize();
  for (let i = 0; i < 40_000; i++) fail(game, second);

  return {
    name: '`processMove`, failed claim after 40,000',
    against: 'the same within the first 50',
    target: 2,
    subject: () => () => fail(game, second),
    yardstick(count) {
      const length = Math.ceil(count / 50);
      const copies = Array.from({ length }, () => JsIndianRummyGame.deserialize(earlySave));
      return (i) => fail(copies[Math.floor(i / 50)], second);
    },
  };
}

const comparisons = [
  handComparison('`score`, dealt hands', 1.6, rummy.score, dealHands(1000)),
  handComparison('`score`, slowest hand', 10, rummy.score, [{ hand: cards(SLOWEST_13) }]),
  handComparison('`completedHandExists`, slowest cards', 50, rummy.completedHandExists, [
    { hand: cards(SLOWEST_14) },
  ]),
  ...gameComparisons(),
  failedClaimComparison(),
];

console.log('| call | against | ratio | at most | µs |\n|---|---|---|---|---|');
for (const comparison of comparisons) console.log(compare(comparison));
