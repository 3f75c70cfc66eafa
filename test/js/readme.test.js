'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { rummy } = require('./support');

const root = path.resolve(__dirname, '../..');
const readme = fs.readFileSync(path.join(root, 'README.md'), 'utf8');
const block = (language) => readme.match(new RegExp(`\`\`\`${language}\n(.*?)\`\`\``, 's'))[1];

test("the README's game is played to its end", () => {
  const output = execFileSync(process.execPath, ['-e', block('js')], {
    cwd: root,
    encoding: 'utf8',
    env: { ...process.env, FORCE_COLOR: '0' },
  });
  assert.match(output, /^(asha|bala) \{ asha: \d+, bala: \d+ \}\n$/);
});

test("the README's saved game is what the module writes, but for the whitespace", () => {
  const save = block('json');
  assert.equal(
    rummy.JsIndianRummyGame.deserialize(save).serialize(),
    JSON.stringify(JSON.parse(save)),
  );
});
