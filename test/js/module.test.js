'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const test = require('node:test');
const { rummy, addonPath, assertShape } = require('./support');

const FUNCTIONS = ['score', 'isCompleteDeck', 'isCompletedHand', 'completedHandExists'];
const EXPORTS = [...FUNCTIONS, 'JsMoveType', 'JsIndianRummyGame', 'JsSyndicateGame'];

test('the module and the package have the same exports, in order', () => {
  assert.deepEqual(Reflect.ownKeys(rummy), EXPORTS);
  assert.deepEqual(Reflect.ownKeys(require('../..')), EXPORTS);
  for (const name of FUNCTIONS) assert.equal(rummy[name].name, name);
  assertShape(rummy.JsMoveType, { OpenCard: 'OpenCard', CloseCard: 'CloseCard', Fold: 'Fold' });
});

test('the classes have their members in order, with names and attributes', () => {
  const assertMember = (owner, name, open) => {
    const { value, ...attributes } = Object.getOwnPropertyDescriptor(owner, name);
    assert.equal(value.name, name);
    assert.deepEqual(attributes, { writable: open, enumerable: open, configurable: open });
  };
  for (const [name, methods] of Object.entries({
    JsIndianRummyGame:
      'getPlayer getState getTopClosedCard getTopOpenCard isGameComplete isValidMove processMove serialize',
    JsSyndicateGame: 'addRummyGame getGameCount getLeaderboard getPlayerPoints serialize',
  })) {
    const Class = rummy[name];
    assert.equal(Class.name, name);
    assertMember(Class, 'deserialize', false);
    assert.deepEqual(Object.keys(Class.prototype), methods.split(' '));
    for (const method of methods.split(' ')) assertMember(Class.prototype, method, true);
  }
});

test('the entry point is the only exported symbol', { skip: process.platform !== 'linux' }, () => {
  const symbols = execFileSync('nm', ['-D', '--defined-only', '-j', addonPath], {
    encoding: 'utf8',
  });
  assert.equal(symbols, 'napi_register_module_v1\n');
});

test('when exports cannot be set, the first failure is thrown and the others are defined', () => {
  const refused = ['isCompleteDeck', 'JsIndianRummyGame'];
  const exports = {};
  for (const name of refused) {
    Object.defineProperty(exports, name, {
      set() {
        throw new RangeError(name);
      },
    });
  }
  assert.throws(() => process.dlopen({ exports }, addonPath), new RangeError('isCompleteDeck'));
  assert.deepEqual(
    Object.keys(exports),
    EXPORTS.filter((name) => !refused.includes(name)),
  );
});
