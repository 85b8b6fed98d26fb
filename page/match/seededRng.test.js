import { test } from 'node:test';
import assert from 'node:assert/strict';
import { matchRng } from './seededRng.js';

// Mulberry32 written out in unbounded integers, masked by hand, as a check
// on the 32-bit tricks of the real one.
function reference(seed) {
  const M = 0xffffffffn;
  let s = BigInt(seed >>> 0) || 1n;
  const imul = (a, b) => (a * b) & M;
  return () => {
    s = (s + 0x6d2b79f5n) & M;
    let z = s;
    z = imul(z ^ (z >> 15n), z | 1n);
    z = ((z + imul(z ^ (z >> 7n), z | 61n)) & M) ^ z;
    return Number((z ^ (z >> 14n)) & M) / 4294967296;
  };
}

test('Mulberry32: first values, seed 0 and negative seeds', () => {
  const r = matchRng(1);
  assert.deepEqual([r(), r(), r()], [0.6270739405881613, 0.002735721180215478, 0.5274470399599522]);
  for (const seed of [7, 123456789, -5, 2 ** 32 - 1, 0]) {
    const a = matchRng(seed);
    const b = reference(seed);
    for (let i = 0; i < 200; i++) assert.equal(a(), b(), `seed ${seed} draw ${i}`);
  }
  assert.equal(matchRng(0)(), matchRng(1)(), 'a zero seed starts from 1');
});

test('derived draws consume one draw each and keep their ranges', () => {
  const r = matchRng(99);
  const ref = matchRng(99);
  assert.equal(r.range(2, 4), 2 + 2 * ref());
  assert.equal(r.int(0, 5), Math.floor(0 + 6 * ref()));
  const list = ['a', 'b', 'c'];
  assert.equal(r.pick(list), list[Math.floor(ref() * 3)]);
  assert.equal(r.chance(0.5), ref() < 0.5);
  assert.equal(r.state(), ref.state());
  const seen = new Set();
  for (let i = 0; i < 2000; i++) {
    const n = r.int(0, 2);
    assert.ok(Number.isInteger(n) && n >= 0 && n <= 2);
    seen.add(n);
  }
  assert.equal(seen.size, 3, 'both ends are reached');
  assert.equal(r.chance(0), false);
  assert.equal(r.chance(1), true);
});

test('shuffle: in place, Fisher-Yates from the top, a permutation', () => {
  const r = matchRng(3);
  const ref = matchRng(3);
  const list = [1, 2, 3, 4, 5, 6];
  const same = [...list];
  for (let i = same.length - 1; i > 0; i--) {
    const j = Math.floor(ref() * (i + 1));
    [same[i], same[j]] = [same[j], same[i]];
  }
  assert.equal(r.shuffle(list), list);
  assert.deepEqual(list, same);
  assert.deepEqual([...list].sort(), [1, 2, 3, 4, 5, 6]);
  assert.deepEqual(r.shuffle([]), []);
});
