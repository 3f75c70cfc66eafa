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

const card = (text) => ({ rank: text[0], suit: text[1] });
const cards = (text) => text.split(' ').map(card);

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
  rummy: require(addonPath),
  addonPath,
  buildDirectory,
  card,
  cards,
  assertFails,
  assertShape,
};
