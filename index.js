'use strict';

function load() {
  try {
    return require('./build/Release/rummy_rules.node');
  } catch (cause) {
    if (cause.code !== 'MODULE_NOT_FOUND') throw cause;
    throw new Error(
      `The native module of rummy-rules is not built. Run "npm run install" in ${__dirname}; ` +
        'it needs CMake and a C++23 compiler.',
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
