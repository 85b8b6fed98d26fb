import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from '../physics/World.js';
import { fixedRng } from './fixedRng.js';
import {
  CircleSet, advanceDooms, doomChunks, easeDim, sampleCapped, sampleMirrored, seatOnRing, startPoint, stageCountdown,
} from './builderHelpers.js';

const dt = 1 / 60;

function ticks(n, each) {
  for (let i = 1; i <= n; i++) each(i);
}

test('doomed pieces shake at once, jitter while they wait and fall on the tick their time is up', () => {
  const w = new World('t');
  const a = w.addBox({ x: 5, z: 0, hx: 1, hz: 1, top: 0 });
  const b = w.addBox({ x: 9, z: 0, hx: 1, hz: 1, top: 0 });
  const keep = w.addBox({ x: 20, z: 0, hx: 1, hz: 1, top: 0 });
  a.shakeT = 0.5;
  doomChunks(w, [a, b], 2.5);
  assert.ok(a.doomed && b.doomed && !keep.doomed);
  assert.equal(a.shakeT, 0.5); // a longer shake is kept
  assert.equal(b.shakeT, 1e-4);
  w.remove(b, false); // gone before its time: nothing to do for it later
  let fell = 0;
  ticks(150, (i) => {
    w.time += dt;
    advanceDooms(w, dt);
    if (i === 1) assert.ok(Math.abs(a.mesh.position.x - 5) <= 0.08 && a.mesh.position.x !== 5);
    if (!a.alive && !fell) fell = i;
  });
  assert.equal(fell, 150);
  assert.equal(w.dooms.length, 0);
  assert.ok(keep.alive && w.chunks.includes(keep) && !w.chunks.includes(a));
  assert.equal(w.anim.length, 1); // a's fall; b went without one
});

test('a stage countdown fires from its stage on, on the exact tick, then at the stage interval sped up by danger', () => {
  const w = { stage: 0, danger: 0 };
  const cd = stageCountdown(8, [null, 14, 7, 4], 0.5);
  const fired = [];
  let tick = 0;
  const run = (n) => ticks(n, () => {
    tick++;
    if (cd.step(w, dt)) fired.push(tick);
  });
  run(600);
  assert.deepEqual(fired, []); // stage 0: never read, never counted
  w.stage = 1;
  run(480 + 14 * 60);
  assert.deepEqual(fired, [1080, 1080 + 840]);
  w.stage = 3;
  w.danger = 2;
  fired.length = 0;
  const start = tick;
  run(14 * 60 + 240);
  // The interval in force when it last fired (14 s) runs out first; after
  // that each is 4 / (1 + 2·.5) = 2 s.
  assert.deepEqual(fired.map((t) => t - start), [0 + 840, 840 + 120, 840 + 240]);
  const fromStart = stageCountdown(1, [3, 3, 3, 3], 0, 0);
  assert.equal(fromStart.step({ stage: 0, danger: 0 }, 1), true);
  assert.equal(fromStart.t, 3);
});

test('darkness eases towards its stage target at the given rate', () => {
  const w = { stage: 1, dim: 0 };
  const targets = [0, 0.5, 0.8, 1];
  ticks(60, () => easeDim(w, targets, 0.2, dt));
  assert.ok(Math.abs(w.dim - 0.2) < 1e-12);
  ticks(600, () => easeDim(w, targets, 0.2, dt));
  assert.equal(w.dim, 0.5);
  w.stage = 0;
  ticks(600, () => easeDim(w, targets, 0.2, dt));
  assert.equal(w.dim, 0);
  w.stage = 7; // out of range reads as the last stage, never NaN
  easeDim(w, targets, 100, dt);
  assert.equal(w.dim, 1);
});

test('mirrored sampling places point-symmetric pairs only where both copies fit, within its attempt cap', () => {
  const placed = [];
  const set = new CircleSet();
  set.add(20, 0, 5); // blocks one side only: its mirror (−20, 0) is free
  let draws = 0;
  const n = sampleMirrored(fixedRng(7), 200, 12,
    (r) => {
      draws++;
      return { x: r.range(-40, 40), z: r.range(-40, 40), r: 2 };
    },
    (x, z, c) => set.clear(x, z, c.r, 1),
    (x, z, c, copy) => {
      set.add(x, z, c.r);
      placed.push([x, z, copy]);
    });
  assert.equal(n, 12);
  assert.equal(placed.length, 24);
  for (let i = 0; i < placed.length; i += 2) {
    assert.deepEqual([placed[i + 1][0], placed[i + 1][1]], [-placed[i][0], -placed[i][1]]);
    assert.deepEqual([placed[i][2], placed[i + 1][2]], [0, 1]);
    const d = Math.hypot(placed[i][0] - 20, placed[i][1]);
    const m = Math.hypot(placed[i][0] + 20, placed[i][1]);
    assert.ok(d >= 8 && m >= 8);
  }
  assert.ok(draws <= 200);
  // The cap decides how many exist: an impossible fit places none in exactly
  // `attempts` draws, and a piece on its own mirror image is refused.
  draws = 0;
  assert.equal(sampleMirrored(fixedRng(1), 30, 5, () => (draws++, { x: 0, z: 0, r: 1 }), () => true, () => {}), 0);
  assert.equal(draws, 30);
  const few = sampleCapped(fixedRng(3), 10, 99, (r) => ({ x: r(), z: 0 }), () => true, () => {});
  assert.equal(few, 10);
});

test('seats stand 1.8 m apart along the start\'s right, the middle seat on the ring', () => {
  const s = startPoint(-40, 2, 0, 1, 0); // facing +x: right is +z
  const cases = [[0, 5, -3.6], [2, 5, 0], [4, 5, 3.6], [3, 1, 0]];
  for (const [seat, count, z] of cases) {
    const p = seatOnRing(s, seat, count, 1.8);
    assert.ok(Math.abs(p.z - z) < 1e-12 && Math.abs(p.x + 40) < 1e-12 && p.y === 2 && p.yaw === s.yaw, `${seat}/${count}`);
  }
});
