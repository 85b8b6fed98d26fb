import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Vector3 } from 'three';
import { DRAGON, dragonRing, dragonRise, mechDragon, segmentFraction, segmentZ } from './mechDragon.js';

const near = (a, b, eps = 1e-9) => Math.abs(a - b) < eps;

test('thirteen segments over 20 m, the front one 9.4 m ahead, ringed and rising by the formulas', () => {
  assert.equal(DRAGON.segments, 13);
  assert.ok(near(segmentZ(12), -9.4) && near(segmentZ(0) - segmentZ(12), 20));
  // Ring radius 0.32 + 1.8·sin(π(0.08 + 0.84f))^1.2: thin at both ends, thickest midway.
  assert.ok(near(dragonRing(0), 0.32 + 1.8 * Math.sin(0.08 * Math.PI) ** 1.2));
  assert.ok(near(dragonRing(0.5), 2.12));
  assert.ok(near(dragonRing(1), dragonRing(0)));
  for (const [f, rise] of [[0, 0], [0.72, 0], [0.86, 1.5 * 0.5 ** 1.6], [1, 1.5]]) assert.ok(near(dragonRise(f), rise), `${f}`);
  const d = mechDragon('#c03030', '#f0d040');
  assert.equal(d.segs.length, 13);
  assert.equal(d.kinds[0].list.length, 13);
  assert.deepEqual(d.kinds[3].list.map(([i]) => i), [3, 4, 5, 6, 7, 8, 9]);
  assert.deepEqual(d.kinds[4].list.map(([i]) => i), [3, 3, 9, 9]);
  // The saddle rides the ninth segment from the tail.
  d.anim(0, 0, null);
  const p = new Vector3().setFromMatrixPosition(d.segs[DRAGON.saddle]);
  assert.ok(near(d.saddle.position.z, p.z) && near(p.z, segmentZ(8)));
  assert.ok(near(segmentFraction(8), 8 / 12));
});

test('the tail sways most, the head not at all; the jaw follows the attack', () => {
  const d = mechDragon(0x3060c0, 0xffffff);
  const actor = { yaw: 0, pitch: 0, atkAnim: 0 };
  let tailSwing = 0;
  let headSwing = 0;
  for (let i = 0; i < 240; i++) {
    d.anim(1 / 60, 20, actor);
    tailSwing = Math.max(tailSwing, Math.abs(d.segs[0].elements[12]));
    headSwing = Math.max(headSwing, Math.abs(d.segs[12].elements[12]));
  }
  assert.ok(tailSwing > 0.3 && tailSwing <= 0.5 + 1e-9 && headSwing < 1e-9);
  assert.ok(d.jaw.rotation.x <= -0.01 && d.jaw.rotation.x >= -0.07);
  actor.atkAnim = 1;
  d.anim(1 / 60, 20, actor);
  assert.ok(near(d.jaw.rotation.x, -0.55));
  // Diving folds the wings back by 0.55 at the most.
  actor.pitch = -1;
  d.anim(1 / 60, 20, actor);
  const [left, right] = d.wings;
  assert.ok(near(right.rotation.y, -0.55) && near(left.rotation.y, 0.55));
  assert.ok(near(left.rotation.z, -right.rotation.z) && Math.abs(right.rotation.z) <= 0.16 + 1e-9);
});

test('the body banks into turns within ±0.75', () => {
  const d = mechDragon('#c03030', '#f0d040');
  const actor = { yaw: 0, pitch: 0, atkAnim: 0 };
  for (let i = 0; i < 600; i++) {
    actor.yaw += 0.1;
    d.anim(1 / 60, 20, actor);
  }
  assert.ok(near(d.bank.rotation.z, 0.75, 1e-6));
  d.anim(0, 20, { ...actor, yaw: actor.yaw - 3 });
  assert.ok(near(d.bank.rotation.z, 0.75, 1e-6), 'no time, no bank change');
});
