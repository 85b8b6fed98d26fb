import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Bone, BufferAttribute, BufferGeometry, MeshStandardMaterial, Skeleton, SkinnedMesh } from 'three';
import { addDye, characterStore, clipKey, jumpTiming, modelScale, recordFor } from './characterStore.js';

test('clip names give their key and the jump timing', () => {
  const cases = [
    ['Jump@0.483,0.750,1.100', 'Jump', [0.483, 0.75, 1.1]],
    ['Idle', 'Idle', null],
    ['Jump@0.5,0.4,1', 'Jump', null], // not increasing
    ['Jump@0.5,x,1', 'Jump', null],
    ['Jump@0.5,0.7', 'Jump', null],
  ];
  for (const [name, key, jt] of cases) {
    assert.equal(clipKey(name), key, name);
    assert.deepEqual(jumpTiming(name), jt, name);
  }
});

test('models are scaled to their body height unless their box is implausibly small', () => {
  assert.ok(Math.abs(modelScale(1.8, 'man') * 1.8 - 1.86) < 1e-12);
  assert.ok(Math.abs(modelScale(1.6, 'woman') * 1.6 - 1.72) < 1e-12);
  assert.equal(modelScale(0.4, 'man'), 1);
  assert.equal(modelScale(NaN, 'man'), 1);
});

test('a vertex is head (undyed) only when over half its weight is on the neck, the head or below', () => {
  const hips = new Bone(); hips.name = 'mixamorigHips';
  const neck = new Bone(); neck.name = 'mixamorigNeck';
  const head = new Bone(); head.name = 'mixamorigHead';
  const hair = new Bone(); hair.name = 'mixamorigHeadTop_End';
  hips.add(neck); neck.add(head); head.add(hair);
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(new Float32Array(15), 3));
  // Per vertex: [bone indices], [weights] (hips 0, neck 1, head 2, hair 3).
  const rows = [
    [[0, 0, 0, 0], [1, 0, 0, 0], 1],
    [[2, 0, 0, 0], [1, 0, 0, 0], 0],
    [[3, 0, 0, 0], [1, 0, 0, 0], 0], // below the head
    [[1, 0, 0, 0], [0.5, 0.5, 0, 0], 1], // exactly half stays dyed
    [[1, 0, 0, 0], [0.6, 0.4, 0, 0], 0],
  ];
  g.setAttribute('skinIndex', new BufferAttribute(new Uint16Array(rows.flatMap((r) => r[0])), 4));
  g.setAttribute('skinWeight', new BufferAttribute(new Float32Array(rows.flatMap((r) => r[1])), 4));
  const mesh = new SkinnedMesh(g, new MeshStandardMaterial());
  mesh.bind(new Skeleton([hips, neck, head, hair]));
  addDye(mesh);
  assert.deepEqual([...g.getAttribute('dye').array], rows.map((r) => r[2]));
});

test('a body type falls back to the other model, then to none', () => {
  const saved = { ...characterStore };
  try {
    characterStore.man = null;
    characterStore.woman = { body: 'woman' };
    assert.equal(recordFor('man').body, 'woman');
    assert.equal(recordFor(undefined).body, 'woman');
    characterStore.woman = null;
    assert.equal(recordFor('woman'), null);
  } finally {
    Object.assign(characterStore, saved);
  }
});
