'use strict';

// Times each call beside its yardstick, in alternating rounds, and prints the median ratio.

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

const comparisons = [
  handComparison('`score`, dealt hands', 1.6, rummy.score, dealHands(1000)),
  handComparison('`score`, slowest hand', 10, rummy.score, [{ hand: cards(SLOWEST_13) }]),
  handComparison('`completedHandExists`, slowest cards', 50, rummy.completedHandExists, [
    { hand: cards(SLOWEST_14) },
  ]),
];

console.log('| call | against | ratio | at most | µs |\n|---|---|---|---|---|');
for (const comparison of comparisons) console.log(compare(comparison));
