import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hash2, hash3 } from './hash.js';
import { fixedRng } from '../worlds/fixedRng.js';

// Exact 32-bit arithmetic in BigInt, written from the formulas, to check the
// Math.imul versions against.
const M = 2n ** 32n;
const u32 = (v) => ((BigInt(Math.trunc(v)) % M) + M) % M;
const mul = (a, b) => (u32(a) * u32(b)) % M;
function refHash(terms) {
  let h = terms.reduce((acc, [v, c]) => acc ^ mul(v, c), 0n);
  h = mul(Number(h ^ (h >> 13n)), 1274126177);
  h ^= h >> 16n;
  return Number(h) / 2 ** 32;
}
const ref2 = (x, y, s) => refHash([[x, 374761393], [y, 668265263], [s, 1274126177]]);
const ref3 = (x, y, z, s) => refHash([[x, 374761393], [y, 668265263], [z, 2147483647], [s, 1274126177]]);

function refRng(seed) {
  let s = u32(seed) || 1n;
  return () => {
    s = mul(Number(s ^ (s >> 15n)), 2246822519);
    s = mul(Number(s ^ (s >> 13n)), 3266489917);
    s ^= s >> 16n;
    return Number(s) / 2 ** 32;
  };
}

test('hashes match exact 32-bit arithmetic, wrap large and negative inputs, and pin their values', () => {
  const cases = [[0, 0, 0, 0], [1, 2, 3, 4], [-5, 7, -9, 11], [123456, -654321, 99, 7], [2 ** 31 + 5, -(2 ** 40), 3e9, -1], [2.7, -3.9, 0.5, 1.2]];
  for (const [x, y, z, s] of cases) {
    assert.equal(hash2(x, y, s), ref2(x, y, s), `hash2 ${x},${y},${s}`);
    assert.equal(hash3(x, y, z, s), ref3(x, y, z, s), `hash3 ${x},${y},${z},${s}`);
  }
  assert.equal(hash2(1, 2, 3), 0.23921567434445024);
  assert.equal(hash2(-5, 7, 11), 0.10350801516324282);
  assert.equal(hash3(1, 2, 3, 4), 0.20104063674807549);
  assert.equal(hash3(-5, 7, -9, 11), 0.42389793833717704);
  // Fractional inputs use their integer parts.
  assert.equal(hash2(2.7, -3.9, 5), hash2(2, -3, 5));
});

test('hashes stay in [0, 1) and spread evenly', () => {
  const bins = new Array(10).fill(0);
  for (let x = -50; x < 50; x++) {
    for (let y = -50; y < 50; y++) {
      const h = hash2(x, y, 7);
      const g = hash3(x, y, x ^ y, 7);
      assert.ok(h >= 0 && h < 1 && g >= 0 && g < 1);
      bins[Math.floor(h * 10)]++;
    }
  }
  for (const b of bins) assert.ok(Math.abs(b - 1000) < 150, `bin ${b}`);
});

test('fixedRng: exact sequences, seed 0 as 1, and range, int and pick on top', () => {
  for (const seed of [1, 12345, -7, 2 ** 32 + 3, 0xdeadbeef]) {
    const g = fixedRng(seed);
    const r = refRng(seed);
    for (let i = 0; i < 50; i++) assert.equal(g(), r(), `seed ${seed} draw ${i}`);
  }
  const one = fixedRng(1);
  assert.deepEqual([one(), one(), one()], [0.37666467763483524, 0.27993135596625507, 0.9273921230342239]);
  const zero = fixedRng(0);
  const also = fixedRng(1);
  for (let i = 0; i < 20; i++) assert.equal(zero(), also());

  // Each helper is one draw: compare against a twin generator.
  const g = fixedRng(99);
  const twin = fixedRng(99);
  assert.equal(g.range(3, 8), 3 + twin() * 5);
  assert.equal(g.int(2, 4), 2 + Math.floor(twin() * 3));
  assert.equal(g.pick(['a', 'b', 'c']), ['a', 'b', 'c'][Math.floor(twin() * 3)]);
  assert.equal(g.next(), twin());
  const seen = new Set();
  for (let i = 0; i < 300; i++) {
    const v = g.int(2, 4);
    assert.ok(Number.isInteger(v) && v >= 2 && v <= 4);
    seen.add(v);
  }
  assert.equal(seen.size, 3);
  assert.equal(g.pick([]), undefined);
});
