'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { rummy, addonPath, buildDirectory, newGame, assertFails } = require('./support');

const foreign = require(path.join(buildDirectory, 'foreign_addon.node'));

const { JsIndianRummyGame: Game, JsSyndicateGame: Series } = rummy;
const newSeries = () => new Series(['a']);
const CLASSES = [
  { Class: Game, create: newGame, Other: Series, createOther: newSeries },
  { Class: Series, create: newSeries, Other: Game, createOther: newGame },
];

function assertHoldsNo(Class, object) {
  const message = `Failed to unwrap exclusive reference of \`${Class.name}\` type from napi value`;
  for (const method of Object.values(Class.prototype)) {
    assertFails(() => method.call(object), 'InvalidArg', message);
  }
}

/** A constructor that answers `new` with `object`. */
function returning(object) {
  return function () {
    return object;
  };
}

for (const { Class, create, Other, createOther } of CLASSES) {
  const save = create().serialize();

  test(`${Class.name}: a member works only on an object that holds this class`, () => {
    const wrappedElsewhere = {};
    assert.ok(foreign.wrap(wrappedElsewhere));
    for (const object of [
      undefined,
      {},
      Object.create(create()),
      createOther(),
      wrappedElsewhere,
    ]) {
      assertHoldsNo(Class, object);
    }

    const disguised = Class.deserialize.call(Other, save);
    assert.ok(disguised instanceof Other);
    assertHoldsNo(Other, disguised);
    assert.equal(Class.prototype.serialize.call(disguised), save);
  });

  test(`${Class.name}: a call without new attaches nothing`, () => {
    for (const self of [globalThis, rummy]) {
      assertFails(
        () => Class.call(self, ['a', 'b'], ['a', 'b'], 1),
        'GenericFailure',
        /with `new`$/,
      );
      assertHoldsNo(Class, self);
    }
  });

  test(`${Class.name}: an attach that fails leaves its object as it was`, () => {
    const [wrapped, tagged, ours] = [{}, {}, createOther()];
    const before = ours.serialize();
    assert.ok(foreign.wrap(wrapped) && foreign.tag(tagged));
    for (const object of [wrapped, tagged, ours]) {
      assertFails(
        () => Class.deserialize.call(returning(object), save),
        'InvalidArg',
        'Failed to initialize class `deserialize`',
      );
      assertHoldsNo(Class, object);
    }
    assert.ok(foreign.tag(wrapped) && foreign.wrap(tagged));
    assert.equal(ours.serialize(), before);
  });

  test(`${Class.name}: only the instance being restored is left hollow`, () => {
    const made = [];
    let depth = 0;
    class Sub extends Class {
      constructor(...args) {
        const isOutermost = depth++ === 0;
        const makeOthers = () => {
          made.push(create(), createOther(), Class.deserialize(save), Sub.deserialize(save));
        };
        if (isOutermost) makeOthers();
        super(...args);
        if (!isOutermost) return;
        assertHoldsNo(Class, this);
        makeOthers();
        made.push(new Sub(['a', 'b'], ['a', 'b'], 1));
      }
    }
    const restored = Sub.deserialize(save);
    assert.ok(restored instanceof Sub);
    assert.equal(restored.serialize(), save);
    assert.equal(made.length, 9);
    for (const object of made) assert.match(object.serialize(), /^\{"(players|games)":/);
  });

  test(`${Class.name}: a twin made before super() cannot be told apart, and fails the restore`, () => {
    class Twin extends Class {
      constructor(isTwin) {
        if (!isTwin) new Twin(true);
        super(['a', 'b'], ['a', 'b'], 1);
      }
    }
    assertFails(() => Twin.deserialize(save), 'InvalidArg', /^Failed to initialize class/);
  });

  test(`${Class.name}: a failed restore leaves later constructors alone`, () => {
    class Picky extends Class {
      constructor(...args) {
        if (args.length === 0) throw new RangeError('no arguments');
        super(...args);
      }
    }
    assertFails(() => Picky.deserialize('x'), 'GenericFailure', /^Deserialization failed: /);
    assert.throws(() => Picky.deserialize(save), new RangeError('no arguments'));
    assert.ok(new Picky(['a', 'b'], ['a', 'b'], 1).serialize());
    assert.throws(() => Class.deserialize.call({}, save), {
      message: 'Failed to create instance of class `deserialize`',
    });
  });
}

test('a constructor may return a proxy, but not an object that the host cannot wrap', () => {
  const save = newGame().serialize();
  const proxy = new Proxy(Object.create(Game.prototype), {});
  assert.equal(Game.deserialize.call(returning(proxy), save).serialize(), save);

  // (type (struct)) (func (export "f") (result anyref) (struct.new_default 0))
  const wasm = Buffer.from(
    '0061736d010000000107025f006000016e03020101070501016600000a07010500fb01000b',
    'hex',
  );
  const opaque = WebAssembly.validate(wasm)
    ? new WebAssembly.Instance(new WebAssembly.Module(wasm)).exports.f()
    : Object.create(null); // Node.js 20 has no such structs.
  assertFails(
    () => Game.deserialize.call(returning(opaque), save),
    'InvalidArg',
    'Failed to create instance of class `deserialize`',
  );
});

test('a second copy of the module does not take our objects for its own', (t) => {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'rummy-'));
  t.after(() => fs.rmSync(directory, { recursive: true }));
  const copy = path.join(directory, 'copy.node');
  fs.copyFileSync(addonPath, copy);
  assertHoldsNo(require(copy).JsIndianRummyGame, newGame());
});
