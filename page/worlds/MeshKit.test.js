import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Group, Matrix4, MeshStandardMaterial, Vector3 } from 'three';
import { MeshKit } from './MeshKit.js';
import { allFinite, normalsAgree, volume } from './meshChecks.js';

const positions = (g) => {
  const p = g.attributes.position.array;
  const out = [];
  for (let i = 0; i < p.length; i += 3) out.push([p[i], p[i + 1], p[i + 2]]);
  return out;
};
const closeTo = (a, b, eps = 1e-6) => a.every((v, i) => Math.abs(v - b[i]) < eps);
const polygon = (n) => (n / 2) * Math.sin((2 * Math.PI) / n); // area of the unit n-gon

test('at moves and turns yaw, then pitch, then roll, nests, and restores even after a throw', () => {
  const kit = new MeshKit();
  const [pitch, yaw, roll] = [0.3, 1.1, -0.4];
  kit.at(1, 2, 3, pitch, yaw, roll, () => {
    kit.at(0, 0, 1, 0, Math.PI / 2, 0, () => kit.quad('a', [1, 0, 0], [1, 1, 0], [1, 1, 1], [1, 0, 1]));
    kit.quad('b', [1, 0, 0], [1, 1, 0], [1, 1, 1], [1, 0, 1]);
  });
  assert.throws(() => kit.at(5, 5, 5, 0, 0, 0, () => { throw new Error('x'); }));
  kit.quad('c', [1, 0, 0], [1, 1, 0], [1, 1, 1], [1, 0, 1]);
  const R = new Matrix4().makeRotationY(yaw).multiply(new Matrix4().makeRotationX(pitch)).multiply(new Matrix4().makeRotationZ(roll));
  const outer = new Matrix4().makeTranslation(1, 2, 3).multiply(R);
  const inner = outer.clone().multiply(new Matrix4().makeTranslation(0, 0, 1)).multiply(new Matrix4().makeRotationY(Math.PI / 2));
  const want = (m) => [[1, 0, 0], [1, 1, 0], [1, 1, 1], [1, 0, 1]].map((p) => new Vector3(...p).applyMatrix4(m).toArray());
  for (const [key, m] of [['a', inner], ['b', outer], ['c', new Matrix4()]]) {
    positions(kit.geo(key)).forEach((p, i) => assert.ok(closeTo(p, want(m)[i]), `${key} vertex ${i}`));
  }
  // Normals turn with the transform (the quad faces +x before it).
  const n = kit.geo('b').attributes.normal.array;
  assert.ok(closeTo([n[0], n[1], n[2]], new Vector3(1, 0, 0).applyMatrix4(R).toArray()));
  assert.equal(kit.stack.length, 0);
});

test('closed parts face outwards with the volume they should have', () => {
  const k = polygon(16);
  const cases = [
    ['sharpBox', (kit) => kit.sharpBox('m', 1, 2, 3, 0.5, 1, 1.5, 0.2, 0.4, 0.6), 6],
    // Each quarter round is two flat strips: core, slabs and edge wedges, and
    // small faceted corners.
    ['box', (kit) => kit.box('m', 0, 0, 0, 1, 1, 1, 0.2), 1.6 ** 3 + 6 * 1.6 ** 2 * 0.2 + 12 * 1.6 * 0.04 * Math.SQRT1_2, 0.03],
    ['cyl', (kit) => kit.cyl('m', [0, 0, 0], [1, 2, 2], 1, 0.5), (3 / 3) * k * (1 + 0.25 + 0.5)],
    ['vertical cyl', (kit) => kit.cyl('m', { x: 1, y: 0, z: 1 }, { x: 1, y: 3, z: 1 }, 0.5, 0.5, 12), 3 * polygon(12) * 0.25],
    ['ball', (kit) => kit.ball('m', 2, 1, 0, 1), (4 / 3) * Math.PI, 0.3],
    ['squashed ball', (kit) => kit.ball('m', 0, 0, 0, 1, 24, 0.5), (2 / 3) * Math.PI, 0.1],
    ['lathe', (kit) => kit.lathe('m', [[0, 0], [1, 0], [1, 2], [0, 2]]), 2 * polygon(24)],
    ['prism', (kit) => kit.prism('m', [[0, 0], [0, 2], [2, 2], [1, 1], [2, 0]], 0.5), 3],
    ['clockwise prism', (kit) => kit.prism('m', [[2, 0], [1, 1], [2, 2], [0, 2], [0, 0]], 0.5), 3],
    ['turned prism', (kit) => kit.at(3, 0, 0, 0.5, 1, 0, () => kit.prism('m', [[0, 0], [1, 0], [0, 1]], 1)), 1],
  ];
  for (const [name, build, want, eps = 1e-4] of cases) {
    const kit = new MeshKit();
    build(kit);
    const g = kit.geo('m');
    assert.ok(allFinite(g), name);
    assert.ok(Math.abs(volume(g) - want) < eps, `${name}: ${volume(g)} vs ${want}`);
    assert.equal(normalsAgree(g), 0, `${name} normals`);
  }
});

test('box bevel is capped at .45 of the smallest half-size and keeps the full extent; zero bevel is sharp', () => {
  const kit = new MeshKit();
  kit.box('a', 0, 0, 0, 1, 2, 0.5, 10);
  kit.box('b', 0, 0, 0, 1, 2, 0.5, 0);
  const g = kit.geo('a');
  g.computeBoundingBox();
  assert.ok(closeTo(g.boundingBox.max.toArray(), [1, 2, 0.5]) && closeTo(g.boundingBox.min.toArray(), [-1, -2, -0.5]));
  // The flat middle of the top face starts .45·.5 in from each edge.
  const top = positions(g).filter((p) => Math.abs(p[1] - 2) < 1e-6).map((p) => Math.abs(p[0]));
  assert.ok(closeTo([Math.max(...top)], [1 - 0.225]));
  assert.equal(kit.geo('b').attributes.position.count, 24);
});

test('texture coordinates are world coordinates across the dominant normal axis', () => {
  const kit = new MeshKit(0.25);
  kit.quad('x', [2, 0, 0], [2, 1, 0], [2, 1, 1], [2, 0, 1]); // faces +x
  kit.quad('y', [0, 3, 0], [0, 3, 1], [1, 3, 1], [1, 3, 0]); // faces +y
  kit.at(0, 0, 5, 0, 0, 0, () => kit.quad('z', [0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0])); // faces +z
  const uv = (key) => Array.from(kit.geo(key).attributes.uv.array);
  assert.deepEqual(uv('x'), [0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0]);
  assert.deepEqual(uv('y'), [0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0]);
  assert.deepEqual(uv('z'), [0, 0, 0.25, 0, 0.25, 0.25, 0, 0.25]);
  assert.equal(kit.geo('missing').attributes.position.count, 0);
});

test('cyl caps by bit, slants its normals; tubes carry their frame without twisting; cables sag', () => {
  const count = (caps) => {
    const kit = new MeshKit();
    kit.cyl('m', [0, 0, 0], [0, 1, 0], 1, 1, 8, caps);
    return kit.geo('m').attributes.position.count;
  };
  assert.deepEqual([0, 1, 2, 3].map(count), [16, 25, 25, 34]);
  const cone = new MeshKit();
  cone.cyl('m', [0, 0, 0], [0, 0, 1], 1, 0, 8, 1);
  const n = cone.geo('m').attributes.normal.array;
  assert.ok(closeTo([n[0] ** 2 + n[1] ** 2, n[2]], [0.5, Math.SQRT1_2]));
  const none = new MeshKit();
  none.cyl('m', [1, 1, 1], [1, 1, 1], 1, 1);
  none.tube('m', [[0, 0, 0]], 1);
  assert.equal(none.geo('m').attributes.position.count, 0);

  // A bending path in the y = 0 plane: every ring's quarter-turn vertex
  // stays straight above or below it (twisting would tip it over).
  const kit = new MeshKit();
  const path = [[0, 0, 0], [2, 0, 0], [2, 0, 0], [4, 0, 1], [5, 0, 3], [5, 0, 6], [3, 0, 8]];
  kit.tube('t', path, 0.5, 4);
  const p = positions(kit.geo('t'));
  assert.equal(p.length, 6 * 4); // the repeated point is dropped
  for (let ring = 0; ring < 6; ring++) assert.ok(Math.abs(Math.abs(p[ring * 4 + 1][1]) - 0.5) < 1e-9, `ring ${ring}`);
  kit.tube('r', path, 0.5, 4, true);
  assert.ok(kit.geo('r').attributes.position.count > 24);

  const cable = new MeshKit();
  cable.cable('c', [0, 10, 0], [4, 10, 0], 0.1, 2, 6, 8);
  const c = positions(cable.geo('c'));
  const mid = c.slice(4 * 6, 5 * 6).reduce((s, q) => s + q[1], 0) / 6;
  assert.ok(Math.abs(mid - 8) < 1e-5);
});

test('meshes and ring: one mesh per key, dark fallback, shadow rules, radial copies', () => {
  const kit = new MeshKit();
  for (const key of ['metal', 'glass', 'glow', 'odd']) kit.sharpBox(key, 3, 0, 0, 1, 1, 1);
  const mats = { metal: new MeshStandardMaterial(), glass: new MeshStandardMaterial(), glow: new MeshStandardMaterial(), dark: new MeshStandardMaterial() };
  const parent = new Group();
  const out = kit.meshes(mats, parent);
  assert.deepEqual(Object.keys(out), ['metal', 'glass', 'glow', 'odd']);
  assert.equal(parent.children.length, 4);
  assert.equal(out.odd.material, mats.dark);
  assert.equal(out.metal.material, mats.metal);
  const shadows = (o) => Object.values(o).map((m) => [m.castShadow, m.receiveShadow]);
  assert.deepEqual(shadows(out), [[true, true], [false, true], [false, false], [true, true]]);
  assert.ok(shadows(kit.meshes(mats, null, false)).every(([c, r]) => !c && !r));

  const ringed = kit.ring(mats, parent, 4);
  assert.equal(ringed.metal.count, 4);
  assert.deepEqual(shadows(ringed), [[true, true], [false, true], [false, false], [true, true]]);
  const m = new Matrix4();
  for (let i = 0; i < 4; i++) {
    ringed.metal.getMatrixAt(i, m);
    const v = new Vector3(3, 0, 0).applyMatrix4(m);
    const angle = (-i * Math.PI) / 2;
    assert.ok(closeTo(v.toArray(), [3 * Math.cos(angle), 0, -3 * Math.sin(angle)]), `copy ${i}`);
  }
  assert.deepEqual(kit.ring(mats, parent, 0), {});
});
