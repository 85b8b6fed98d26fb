import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Group, MeshStandardMaterial } from 'three';
import { courseShape } from './courseShape.js';
import { GroundBatches } from './groundBatches.js';
import { segmentGround } from './segmentGround.js';

const shape = courseShape(91, [0.4, 1.3, 2.5, 3.1, 4.2, 5.9]);
const mats = Object.fromEntries(['floor', 'inner', 'cap', 'range', 'cliff'].map((k) => [k, new MeshStandardMaterial()]));
const visible = (b) => b._instanceInfo.filter((i) => i.active && i.visible).length;

function show(gb, i) {
  const slot = gb.take();
  const ground = segmentGround(shape, i);
  const done = [];
  for (let step = 0; step < 5; step++) done.push(gb.put(slot, ground, step));
  assert.deepEqual(done, [false, false, false, false, true]);
  return slot;
}

test('segments fill slots, five batches draw them all, and a freed slot takes the next segment', () => {
  const root = new Group();
  const gb = new GroundBatches(root, mats, 2);
  assert.equal(root.children.length, 5);
  for (const b of root.children) assert.equal(visible(b), 0, 'nothing shows before its ground is in');
  const a = show(gb, 0);
  const b = show(gb, 1);
  assert.notEqual(a, b);
  assert.equal(gb.take(), -1, 'all taken');
  const floor = gb.batches.floor;
  const cliff = gb.batches.cliff;
  assert.equal(visible(floor), 2);
  assert.equal(visible(cliff), 4); // both sides of both segments
  assert.ok(cliff.renderOrder > floor.renderOrder, 'translucent walls after the ground');
  assert.ok(floor.receiveShadow && !gb.batches.range.castShadow && !gb.batches.inner.castShadow);

  gb.remove(a);
  gb.remove(a); // twice is harmless
  assert.equal(visible(floor), 1);
  assert.equal(visible(cliff), 2);
  assert.equal(show(gb, 7), a);
  // The slot's range now holds segment 7's ice.
  const want = segmentGround(shape, 7).floor.position;
  const [id] = gb.ids[a].floor[0];
  const { vertexStart } = floor._geometryInfo[id];
  const got = floor.geometry.attributes.position.array.subarray(3 * vertexStart, 3 * vertexStart + want.length);
  assert.deepEqual(got, want);
  gb.dispose();
  assert.equal(root.children.length, 0);
});
