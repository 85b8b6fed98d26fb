import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from './Match.js';
import { checksum } from './checksum.js';
import { registerMatchWorlds, player } from './matchFixture.js';
import { applyInput } from '../shell/InputFrame.js';

registerMatchWorlds();

test('checksum: the 31-step over actors and holders, wrapping, halves up', () => {
  const a = { pos: { x: 0.005, y: -0.005, z: 1.234 }, life: 2.25, alive: true };
  const b = { pos: { x: 1e5, y: 0, z: -3 }, life: 0, alive: false };
  const m = { actors: [a, b], gems: [{ holder: b }, { holder: a }] };
  let h = 17n;
  const step = (v) => {
    h = BigInt.asIntN(32, h * 31n + BigInt(v));
  };
  for (const [x, y, z, life] of [[1, 0, 123, 23 + 7], [10000000, 0, -300, 0]]) [x, y, z, life].forEach(step);
  step(1);
  step(0);
  assert.equal(checksum(m), Number(h));
  m.gems[1].holder = null;
  assert.notEqual(checksum(m), Number(h), 'a missing holder counts as -1');
});

// Two humans walk, turn, jump and grab by script; everything else follows.
function frameAt(k, who) {
  const f = [0, 0, 0, 0, 0, 0, 0, 0, -1];
  f[0] = (k >> 6) % 3 === 0 ? 0 : 1;
  f[1] = who ? Math.sin(k / 37) : 0;
  f[2] = who ? Math.PI / 2 + Math.sin(k / 90) : -Math.PI / 2 + Math.cos(k / 70);
  f[7] = (k % 47 === 0 ? 64 : 0) | (k % 29 === 0 ? 32 : 0) | (k % 61 === 0 ? 1024 : 0);
  return f;
}

function run(seed) {
  const m = new Match(null, {
    mode: 'custom', size: 3, world: 'match-flat', seed,
    players: [{ ...player('A', 'thief'), team: 0 }, { ...player('B', 'fighter'), team: 1 }],
  });
  m.begin();
  const sums = [];
  return {
    m,
    sums,
    step(k) {
      if (k % 120 === 0) sums.push(checksum(m));
      m.players.forEach((p, i) => applyInput(p, frameAt(k, i)));
      m.update(1 / 60);
    },
  };
}

test('determinism: the same seed and frames give the same checksums, alone or interleaved', () => {
  const ticks = 1800;
  const a = run(42);
  for (let k = 0; k < ticks; k++) a.step(k);
  const b = run(42);
  const other = run(43);
  for (let k = 0; k < ticks; k++) {
    other.step(k);
    b.step(k);
  }
  assert.deepEqual(b.sums, a.sums);
  assert.equal(a.sums.length, ticks / 120);
  assert.ok(new Set(a.sums).size > 3, 'the script really moves the bodies');
  assert.equal(a.m.rng.state(), b.m.rng.state());
});
