import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tileNoise } from './tileNoise.js';

// The lattice sequence, worked out independently in exact integers.
function lcg(seed, count) {
  let a = BigInt(seed >>> 0);
  const out = [];
  for (let i = 0; i < count; i++) {
    a = (a * 1664525n + 1013904223n) % 4294967296n;
    out.push(Number(a) / 4294967296);
  }
  return out;
}

test('pixels on lattice points take the lattice values, octaves weighted 1, 1/2', () => {
  const seed = 4242 + 114;
  const l0 = lcg(seed, 16);
  const l1 = lcg(seed + 977, 64);
  assert.deepEqual(Array.from(tileNoise(4, 1, seed)), l0.map(Math.fround));
  const two = tileNoise(4, 2, seed);
  for (let y = 0; y < 4; y++) {
    for (let x = 0; x < 4; x++) {
      const want = (l0[y * 4 + x] + 0.5 * l1[2 * y * 8 + 2 * x]) / 1.5;
      assert.ok(Math.abs(two[y * 4 + x] - want) < 1e-6, `${x},${y}`);
    }
  }
});

test('a large seed wraps to 32 bits instead of losing precision', () => {
  assert.deepEqual(Array.from(tileNoise(4, 1, 2 ** 32 + 5)), Array.from(tileNoise(4, 1, 5)));
  assert.deepEqual(Array.from(tileNoise(4, 1, -1)), lcg(-1, 16).map(Math.fround));
});

test('deterministic, in [0, 1], and seamless across both edges', () => {
  const size = 128;
  const n = tileNoise(size, 6, 7919 * 4 + 114);
  assert.deepEqual(n, tileNoise(size, 6, 7919 * 4 + 114));
  assert.notDeepEqual(n, tileNoise(size, 6, 7919 * 4 + 115));
  let min = Infinity;
  let max = -Infinity;
  let inner = 0;
  let seam = 0;
  const at = (x, y) => n[y * size + x];
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      min = Math.min(min, at(x, y));
      max = Math.max(max, at(x, y));
      if (x + 1 < size) inner = Math.max(inner, Math.abs(at(x + 1, y) - at(x, y)), Math.abs(at(y, x + 1) - at(y, x)));
    }
    seam = Math.max(seam, Math.abs(at(0, y) - at(size - 1, y)), Math.abs(at(y, 0) - at(y, size - 1)));
  }
  assert.ok(min >= 0 && max <= 1, `${min}..${max}`);
  assert.ok(max - min > 0.3, 'it varies');
  assert.ok(seam <= inner, `seam ${seam} vs neighbours ${inner}`);
});
