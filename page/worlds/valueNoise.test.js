import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hash2, hash3 } from '../base/hash.js';
import { fbm2, ridged2, valueNoise2, valueNoise3 } from './valueNoise.js';
import { smoothstep } from './smoothstep.js';

test('value noise equals 2·hash − 1 at lattice points', () => {
  for (const [x, y, z] of [[0, 0, 0], [3, -4, 5], [-17, 22, -1], [1000, 2000, -3000]]) {
    assert.equal(valueNoise2(x, y, 9), 2 * hash2(x, y, 9) - 1);
    assert.equal(valueNoise3(x, y, z, 9), 2 * hash3(x, y, z, 9) - 1);
  }
});

test('value noise is continuous across cell borders, smooth inside, and in [−1, 1]', () => {
  const e = 1e-9;
  for (const b of [-3, 0, 1, 2, 17]) {
    for (const t of [0.13, 0.5, 0.91]) {
      assert.ok(Math.abs(valueNoise2(b - e, t, 4) - valueNoise2(b, t, 4)) < 1e-7);
      assert.ok(Math.abs(valueNoise2(t, b - e, 4) - valueNoise2(t, b, 4)) < 1e-7);
      for (const [x, y, z] of [[b - e, t, t], [t, b - e, t], [t, t, b - e]]) {
        const n = valueNoise3(x, y, z, 4);
        const m = valueNoise3(Math.round(x * 1e6) / 1e6, Math.round(y * 1e6) / 1e6, Math.round(z * 1e6) / 1e6, 4);
        assert.ok(Math.abs(n - m) < 1e-6);
      }
    }
  }
  for (let i = 0; i < 2000; i++) {
    const x = i * 0.137 - 90;
    const y = i * 0.071 + 13;
    const a = valueNoise2(x, y, 3);
    const b = valueNoise3(x, y, x - y, 3);
    assert.ok(a >= -1 && a <= 1 && b >= -1 && b <= 1);
  }
  // Halfway along a cell edge the smoothed weight is exactly one half.
  const mid = (hash2(2, 5, 1) + hash2(3, 5, 1)) - 1;
  assert.equal(valueNoise2(2.5, 5, 1), mid);
});

test('fbm2 and ridged2 are their octave sums, with pinned values', () => {
  const x = 1.3;
  const y = 2.7;
  let f = 0;
  for (let o = 0; o < 4; o++) f += 0.5 ** (o + 1) * valueNoise2(x * 2.03 ** o, y * 2.03 ** o, 11 + 17 * o);
  assert.ok(Math.abs(fbm2(x, y, 11) - f) < 1e-12);
  let r = 0;
  for (let o = 0; o < 3; o++) r += 0.5 ** (o + 1) * (1 - Math.abs(valueNoise2(x * 2.1 ** o, y * 2.1 ** o, 5 + 17 * o)));
  assert.ok(Math.abs(ridged2(x, y, 5) - r) < 1e-12);
  assert.equal(fbm2(1.3, 2.7, 11), 0.3451003013239702);
  assert.equal(fbm2(1.3, 2.7, 11, 3), 0.32779548070538217);
  assert.equal(ridged2(0.7, 4.2, 5, 3), 0.7654717064145529);
  for (let i = 0; i < 1000; i++) {
    const v = ridged2(i * 0.31, i * 0.17, 2);
    assert.ok(v >= 0 && v < 1);
    assert.ok(Math.abs(fbm2(i * 0.31, i * 0.17, 2)) <= 1);
  }
});

test('smoothstep: clamped cubic, and a step when the edges meet', () => {
  const cases = [
    [0, 1, -1, 0], [0, 1, 0, 0], [0, 1, 0.5, 0.5], [0, 1, 0.25, 0.15625], [0, 1, 2, 1],
    [2, 4, 3, 0.5], [4, 2, 3, 0.5], [4, 2, 5, 0], [3, 3, 2.9, 0], [3, 3, 3, 1], [3, 3, 9, 1],
  ];
  for (const [a, b, t, want] of cases) assert.equal(smoothstep(a, b, t), want, `${a} ${b} ${t}`);
});
