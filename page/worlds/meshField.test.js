import { test } from 'node:test';
import assert from 'node:assert/strict';
import { meshField } from './meshField.js';
import { allFinite, normalsAgree, openEdges, volume } from './meshChecks.js';

const sphere = (cx, cy, cz, r) => (x, y, z) => Math.hypot(x - cx, y - cy, z - cz) - r;

test('a unit sphere at cell .1 meshes closed, outward and within half a cell of the surface', () => {
  const geo = meshField(sphere(0, 0, 0, 1), [-1.3, -1.3, -1.3], [1.3, 1.3, 1.3], 0.1);
  const p = geo.attributes.position.array;
  const n = geo.attributes.normal.array;
  assert.ok(p.length / 3 > 1000);
  assert.equal(openEdges(geo), 0);
  assert.ok(allFinite(geo));
  for (let i = 0; i < p.length; i += 3) {
    const r = Math.hypot(p[i], p[i + 1], p[i + 2]);
    assert.ok(Math.abs(r - 1) <= 0.05, `vertex at radius ${r}`);
    assert.ok((p[i] * n[i] + p[i + 1] * n[i + 1] + p[i + 2] * n[i + 2]) / r > 0.9, 'normal points out');
  }
  assert.ok(Math.abs(volume(geo) - (4 / 3) * Math.PI) < 0.1);
  assert.equal(normalsAgree(geo), 0);
  assert.ok(Math.abs(geo.boundingSphere.radius - 1) < 0.05);
  // Euler characteristic of a sphere.
  assert.equal(p.length / 3 - geo.index.count / 2 + geo.index.count / 3, 2);
});

test('boxes given as objects or arrays, off-centre shapes, and a grid that overruns max', () => {
  const f = sphere(3, -2, 5, 0.7);
  const a = meshField(f, { x: 2, y: -3, z: 4 }, { x: 4, y: -1, z: 6 }, 0.13);
  const b = meshField(f, [2, -3, 4], [4, -1, 6], 0.13);
  assert.deepEqual(a.attributes.position.array, b.attributes.position.array);
  assert.equal(openEdges(a), 0);
  assert.ok(volume(a) > 0);
});

test('a field cut by the grid leaves an open rim but never a quad on the outer faces', () => {
  // Half-space below y = .5 inside a unit box: only the cap inside the grid.
  const geo = meshField((x, y) => y - 0.5, [0, 0, 0], [1, 1, 1], 0.25);
  const p = geo.attributes.position.array;
  for (let i = 1; i < p.length; i += 3) assert.ok(Math.abs(p[i] - 0.5) < 1e-6);
  assert.equal(geo.index.count, 3 * 3 * 6); // the 3 × 3 interior edges along y of a 5³ grid
  for (let i = 1; i < geo.attributes.normal.array.length; i += 3) assert.ok(geo.attributes.normal.array[i] > 0.99);
});

test('bad fields and grids give finite or empty geometry, never NaN', () => {
  const nasty = (x, y, z) => {
    const d = Math.hypot(x, y, z) - 1;
    if (x > 1.05) return NaN;
    if (z > 1.05) return Infinity;
    if (d < -0.5) return -Infinity;
    return d;
  };
  const geo = meshField(nasty, [-1.5, -1.5, -1.5], [1.5, 1.5, 1.5], 0.1);
  assert.ok(geo.index.count > 0 && allFinite(geo));
  assert.equal(openEdges(geo), 0);
  const cases = [
    ['nothing inside', () => meshField(() => 1, [0, 0, 0], [1, 1, 1], 0.1)],
    ['all inside', () => meshField(() => -1, [0, 0, 0], [1, 1, 1], 0.1)],
    ['zero cell', () => meshField(sphere(0, 0, 0, 1), [-2, -2, -2], [2, 2, 2], 0)],
    ['negative cell', () => meshField(sphere(0, 0, 0, 1), [-2, -2, -2], [2, 2, 2], -1)],
    ['NaN box', () => meshField(sphere(0, 0, 0, 1), [NaN, 0, 0], [2, 2, 2], 0.5)],
  ];
  for (const [name, make] of cases) {
    const g = make();
    assert.equal(g.index.count, 0, name);
    assert.equal(g.attributes.position.count, 0, name);
    assert.ok(allFinite(g), name);
  }
  // An inverted box still samples the minimum 2 × 2 × 2 grid.
  assert.equal(meshField(sphere(0, 0, 0, 1), [1, 1, 1], [0, 0, 0], 0.5).index.count, 0);
});
