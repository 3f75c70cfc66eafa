'use strict';

// Nothing that a caller does may bring the process down.

const assert = require('node:assert/strict');
const { constants } = require('node:buffer');
const { execFileSync } = require('node:child_process');
const { once } = require('node:events');
const test = require('node:test');
const { Worker } = require('node:worker_threads');
const { rummy, newGame, winningMove, riggedGame, assertFails } = require('./support');

// The address sanitizer reserves terabytes and holds on to freed memory.
const withRealMemory = { skip: process.env.LD_PRELOAD?.includes('asan') };

/** The source of a program that calls `main` with the support module and `args`. */
const program = (main, ...args) =>
  `(${main})(require(${JSON.stringify(require.resolve('./support'))}), ...${JSON.stringify(args)})`;

function hostileValues() {
  const revoked = [{}, [], function () {}].map((target) => {
    const { proxy, revoke } = Proxy.revocable(target, {});
    revoke();
    return proxy;
  });
  const throwing = new Proxy({}, { get: () => assert.fail('thrown on purpose') });
  const recursive = {
    get playerId() {
      return newGame().processMove(this);
    },
  };
  const primitives = [undefined, null, true, -1, NaN, 2n ** 200n, Symbol(), '\ud800\0'];
  const objects = [throwing, recursive, Object.freeze(Object.create(null)), new Array(2 ** 32 - 1)];
  return [...primitives, ...revoked, ...objects, class {}, new Uint8Array(4)];
}

test('no value, as an argument, inside one or as this, crashes or changes a game', () => {
  const { JsIndianRummyGame: Game, JsSyndicateGame: Series } = rummy;
  const [game, series] = [riggedGame(), new Series(['a'])];
  const saves = () => [game.serialize(), series.serialize()];
  const before = saves();

  const ids = ['a', 'b'];
  const entries = [
    ...Object.values(rummy)
      .filter((value) => typeof value === 'function')
      .map((f) => [f, rummy]),
    ...Object.values(Game.prototype).map((method) => [method, game]),
    ...Object.values(Series.prototype).map((method) => [method, series]),
    [Game.deserialize, Game],
    [Series.deserialize, Series],
  ];
  for (const value of hostileValues()) {
    // These moves are out of turn, so none could be applied even if it were well-formed.
    const moves = Object.keys(winningMove()).map((key) => [{ ...winningMove('b'), [key]: value }]);
    const lists = [
      [value],
      [[value]],
      [[{ rank: value }]],
      [[], value],
      [ids, ids, value],
      ...moves,
    ];
    for (const [entry, self] of entries) {
      const calls = [
        ...lists.map((args) => () => Reflect.apply(entry, self, args)),
        ...lists.map((args) => () => Reflect.construct(entry, args)),
        ...before.map((save) => () => Reflect.apply(entry, value, [save])),
      ];
      for (const call of calls) {
        try {
          call();
        } catch (error) {
          assert.ok(error instanceof Error);
        }
      }
    }
  }
  assert.deepEqual(saves(), before);
});

test('an error too long for a JavaScript string is still thrown', withRealMemory, () => {
  const rank = 'x'.repeat(constants.MAX_STRING_LENGTH);
  assertFails(() => rummy.score([{ rank, suit: 'S' }]), 'GenericFailure', /^Invalid card: /);
});

test('an exception raised while an error is being made takes its place', (t) => {
  const set = t.mock.fn(() => {
    throw new RangeError('from the setter');
  });
  Object.defineProperty(Error.prototype, 'code', { set, configurable: true });
  t.after(() => delete Error.prototype.code);
  assert.throws(() => rummy.score(1), RangeError);
  assert.equal(set.mock.callCount(), 1);
});

test('running out of memory is an error like any other', withRealMemory, () => {
  function exhaust({ rummy, assertFails, newGame }) {
    const ids = Array(1000).fill('x'.repeat(2 ** 26));
    assertFails(() => new rummy.JsSyndicateGame(ids), 'GenericFailure', 'Out of memory');
    console.log(newGame().getState().nextTurnPlayer);
  }
  const limited = ['-c', 'ulimit -d 1500000 && exec "$@"', 'sh', process.execPath];
  assert.equal(execFileSync('sh', [...limited, '-e', program(exhaust)]).toString(), 'a\n');
});

test('memory stays flat while games and series are made and dropped', withRealMemory, () => {
  async function churn({ rummy }, count, decks, perTurn) {
    const peaks = [0, 0];
    for (let i = 0; i < count; i++) {
      const game = new rummy.JsIndianRummyGame(['a', 'b'], ['a', 'b'], decks);
      new rummy.JsSyndicateGame(['a', 'b']).addRummyGame(game);
      if (i % perTurn !== 0) continue;
      await new Promise(setImmediate);
      const half = i < count / 2 ? 0 : 1;
      peaks[half] = Math.max(peaks[half], process.memoryUsage.rss() / 2 ** 20);
    }
    console.log(String(peaks[1] - peaks[0]));
  }
  // Kept, the second half of either run would take more than 150 MB.
  for (const run of [
    [200_000, 2, 100],
    [1000, 2000, 1],
  ]) {
    const megabytes = Number(execFileSync(process.execPath, ['-e', program(churn, ...run)]));
    assert.ok(megabytes < 64, `${run} grew by ${megabytes} MB`);
  }
});

test('eight workers load the module at once, play, and are ended in mid-call', async () => {
  function playForever({ rummy, cards, riggedGame, winningMove }, spinInGetter) {
    const { parentPort } = require('node:worker_threads');
    const hand = cards('2S 7S 7J AS 8S 5S 8S 9S 6S 8J AS 4S 3S AS');
    class Series extends rummy.JsSyndicateGame {}
    for (let round = 0; ; round++) {
      const game = riggedGame();
      game.processMove(winningMove());
      const series = Series.deserialize('[[],["a","b"]]');
      series.addRummyGame(game);
      rummy.completedHandExists(hand, game.getState().designatedJoker);
      if (round !== 20) continue;
      parentPort.postMessage(series.getPlayerPoints());
      if (spinInGetter)
        game.processMove({
          get playerId() {
            for (;;);
          },
        });
    }
  }
  async function playAndEnd(_, index) {
    const worker = new Worker(program(playForever, index === 0), { eval: true });
    assert.deepEqual(await once(worker, 'message'), [{ a: 0, b: 19 }]);
    assert.equal(await worker.terminate(), 1);
  }
  for (let round = 0; round < 5; round++) await Promise.all(Array.from({ length: 8 }, playAndEnd));
});
