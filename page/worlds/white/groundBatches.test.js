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

test('a far floor has a quarter of the cells and meets fine neighbours on every point of their seams', () => {
  const [a, b] = [segmentGround(shape, 3), segmentGround(shape, 4)];
  const column = (g, cols, q) => {
    const out = [];
    for (let r = 0; r <= 132; r++) out.push(...g.position.subarray(3 * (r * (cols + 1) + q), 3 * (r * (cols + 1) + q) + 3));
    return out;
  };
  assert.equal(a.floorFar.index.length * 4, a.floor.index.length);
  // Either end of the coarse floor of 3 against the fine floors of 3 and 4.
  assert.deepEqual(column(a.floorFar, 18, 0), column(a.floor, 72, 0));
  assert.deepEqual(column(a.floorFar, 18, 18), column(b.floor, 72, 0));
  assert.deepEqual(column(b.floorFar, 18, 0), column(a.floor, 72, 72));
});

test('a floor turns coarse beyond 2.75 segments from the camera and fine again within 2.25', () => {
  const root = new Group();
  const gb = new GroundBatches(root, mats, 1);
  const slot = gb.take(5);
  const ground = segmentGround(shape, 5);
  for (let step = 0; step < 5; step++) gb.put(slot, ground, step);
  const floor = gb.batches.floor;
  const [[, fine], [, coarse]] = gb.ids[slot].floor;
  const mid = 160 * 5.5;
  // Camera positions in segment lengths from the segment's middle, in
  // order, and whether the coarse floor shows after each.
  const walk = [[0, false], [2.6, false], [2.8, true], [2.4, true], [2.6, true], [2.2, false], [-2.7, false], [-3, true], [10, true], [0, false]];
  for (const [d, far] of walk) {
    gb.detail(mid + 160 * d);
    assert.deepEqual([floor.getVisibleAt(fine), floor.getVisibleAt(coarse)], [!far, far], `at ${d}`);
  }
  // A slot taken again starts from its new segment.
  gb.detail(mid + 160 * 5);
  gb.remove(slot);
  assert.equal(visible(floor), 0);
  assert.equal(gb.take(9), slot);
  for (let step = 0; step < 5; step++) gb.put(slot, segmentGround(shape, 9), step);
  gb.detail(160 * 9.5);
  assert.deepEqual([floor.getVisibleAt(fine), floor.getVisibleAt(coarse)], [true, false]);
  gb.dispose();
});
