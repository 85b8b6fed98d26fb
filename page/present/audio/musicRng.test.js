import { test } from 'node:test';
import assert from 'node:assert/strict';
import { musicRng } from './musicRng.js';

// The state that steps to 2^31 − 1, found through the multiplier's inverse.
function stateBefore(target) {
  const a = 1103515245;
  let inv = a;
  for (let i = 0; i < 5; i++) inv = Math.imul(inv, 2 - Math.imul(a, inv));
  return Math.imul(target - 12345, inv) & 0x7fffffff;
}

test('the step is the exact 31-bit linear congruence, as big integers compute it', () => {
  const next = musicRng(52 * 7);
  let s = 364n;
  for (let i = 0; i < 50; i++) {
    s = (s * 1103515245n + 12345n) & 0x7fffffffn;
    assert.equal(next(), Number(s) / 2 ** 31);
  }
});

test('the largest state still draws below 1, so a scale index never runs past the end', () => {
  const seed = stateBefore(0x7fffffff);
  const draw = musicRng(seed)();
  assert.ok(draw < 1 && draw > 0.999999, String(draw));
  assert.equal(Math.floor(draw * 5), 4);
});

test('the same seed gives the same sequence, and every draw lies in [0, 1)', () => {
  const a = musicRng(977);
  const b = musicRng(977);
  for (let i = 0; i < 10000; i++) {
    const v = a();
    assert.equal(v, b());
    assert.ok(v >= 0 && v < 1);
  }
});
