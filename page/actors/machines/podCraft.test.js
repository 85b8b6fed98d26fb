import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Box3 } from 'three';
import { POD, podCraft } from './podCraft.js';

test('the pod is about 5.8 m long with its nacelles 1.75 m out, and carries its pilot in the banking hull', () => {
  const pod = podCraft('#c03030', '#f0d040');
  const box = new Box3().setFromObject(pod);
  const length = box.max.z - box.min.z;
  assert.ok(length > 5.7 && length < 6.4, `length ${length}`);
  assert.ok(box.max.x > POD.nacelleX && box.max.x < POD.nacelleX + 0.5);
  assert.deepEqual(pod.seat.position.toArray(), [0, -0.55, -0.35]);
  assert.equal(pod.seat.scale.x, 0.92);
  assert.equal(pod.seat.parent, pod.hull);
});

test('the hull rolls toward 0.55 × the turn rate, eased by min(1, 5·dt), at most 0.9', () => {
  const pod = podCraft('#c03030', '#f0d040');
  const actor = { yaw: 0 };
  pod.anim(1 / 60, 20, actor);
  actor.yaw += 0.01; // 0.6 rad/s
  pod.anim(1 / 60, 20, actor);
  assert.ok(Math.abs(pod.hull.rotation.z - 0.55 * 0.6 * (5 / 60)) < 1e-9);
  for (let i = 0; i < 600; i++) {
    actor.yaw -= 0.2;
    pod.anim(1 / 60, 20, actor);
  }
  assert.ok(Math.abs(pod.hull.rotation.z + 0.9) < 1e-6);
});
