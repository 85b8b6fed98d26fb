import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MeshBasicMaterial, Object3D } from 'three';
import { warmGroup } from './warmShaders.js';

test('the warm-up draws a tiny unculled box per material and sample objects as they are', () => {
  const a = new MeshBasicMaterial();
  const b = new MeshBasicMaterial();
  const sample = new Object3D();
  const group = warmGroup([a, null, b, a, sample, sample]);
  assert.equal(group.children.length, 3);
  const [boxA, boxB, kept] = group.children;
  assert.deepEqual([boxA.material, boxB.material, kept], [a, b, sample]);
  for (const box of [boxA, boxB]) {
    assert.ok(!box.frustumCulled && box.castShadow && box.receiveShadow);
    assert.ok(box.scale.x < 0.01);
  }
});
