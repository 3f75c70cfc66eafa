'use strict';

function load() {
  try {
    return require('./build/Release/rummy_rules.node');
  } catch (cause) {
    if (cause.code !== 'MODULE_NOT_FOUND') throw cause;
    const { version } = require('./package.json');
    throw new Error(
      'The native module of rummy-rules is not built. Its install script needs CMake, a C++23 ' +
        'compiler and, from npm 12 on, your approval. Run this in your project, with the "file:" ' +
        'path that its package.json gives for rummy-rules:\n' +
        `  npm pkg set --json 'allowScripts[file:rummy-rules-${version}.tgz]=true'\n` +
        '  npm rebuild rummy-rules\n' +
        'In a clone of rummy-rules itself, run "npm run build".',
      { cause },
    );
  }
}

// Spelled out, because that is how Node.js finds the names that an ES module may import.
const {
  score,
  isCompleteDeck,
  isCompletedHand,
  completedHandExists,
  JsMoveType,
  JsIndianRummyGame,
  JsSyndicateGame,
} = load();

module.exports = {
  score,
  isCompleteDeck,
  isCompletedHand,
  completedHandExists,
  JsMoveType,
  JsIndianRummyGame,
  JsSyndicateGame,
};
