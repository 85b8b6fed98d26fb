import { test } from 'node:test';
import assert from 'node:assert/strict';
import { composeField, composeShape } from './composeShape.js';
import { ellipsoid, limb, smin } from './sdf.js';
import { valueNoise3 } from './valueNoise.js';
import { allFinite, openEdges, volume } from './meshChecks.js';

const points = [[0, 0, 0], [0.3, -0.2, 0.1], [1, 1, 1], [-0.5, 0.25, 0.7], [2, -1, 0]];

test('a single primitive is that primitive, unblended, with its box padded by .05', () => {
  const e = composeField([['e', 0.1, 0.2, 0.3, 0.5, 0.4, 0.3]], 0.2);
  const l = composeField([['l', 0, 0, 0, 0, 1, 0, 0.3, 0.1]], 0.2);
  const s = composeField([['e', 1, 2, 3, 0.5]], 0.2); // ry, rz default to rx
  for (const [x, y, z] of points) {
    assert.equal(e.sdf(x, y, z), ellipsoid(x - 0.1, y - 0.2, z - 0.3, 0.5, 0.4, 0.3));
    assert.equal(l.sdf(x, y, z), limb(x, y, z, 0, 0, 0, 0, 1, 0, 0.3, 0.1));
    assert.ok(Math.abs(s.sdf(x, y, z) - (Math.hypot(x - 1, y - 2, z - 3) - 0.5)) < 1e-12);
  }
  const close = (a, b) => a.forEach((v, i) => assert.ok(Math.abs(v - b[i]) < 1e-12));
  close(e.min, [-0.45, -0.25, -0.05]);
  close(e.max, [0.65, 0.65, 0.65]);
  close(l.min, [-0.35, -0.35, -0.35]); // ends ± the larger radius
  close(l.max, [0.35, 1.35, 0.35]);
});

test('primitives blend with smin in list order; fur adds the two noise octaves', () => {
  const prims = [['e', 0, 0, 0, 0.5], ['l', 0.4, 0, 0, 1, 0, 0, 0.2, 0.1], ['e', 0, 0.6, 0, 0.3]];
  const plain = composeField(prims, 0.15);
  const furred = composeField(prims, 0.15, { fur: 0.03, freq: 9, seed: 4 });
  for (const [x, y, z] of points) {
    const a = ellipsoid(x, y, z, 0.5, 0.5, 0.5);
    const b = limb(x, y, z, 0.4, 0, 0, 1, 0, 0, 0.2, 0.1);
    const c = ellipsoid(x, y - 0.6, z, 0.3, 0.3, 0.3);
    const d = smin(smin(a, b, 0.15), c, 0.15);
    assert.equal(plain.sdf(x, y, z), d);
    const f = 9;
    const noise = valueNoise3(x * f, 0.55 * y * f, z * f, 4) + 0.5 * valueNoise3(2.3 * x * f, 1.3 * y * f, 2.3 * z * f, 7);
    assert.ok(Math.abs(furred.sdf(x, y, z) - (d + 0.03 * noise)) < 1e-12);
  }
  // Fur also pads the box.
  assert.ok(Math.abs(furred.min[0] - (-0.5 - 0.08)) < 1e-12);
});

// Fur finer than the cell can pinch the net into a few shared edges (naive
// surface nets joins two sheets crossing one cell), so the closed check uses
// fur the grid resolves.
test('composeShape meshes the field closed and outward; fur changes the surface, not its size', () => {
  const prims = [['e', 0, 0, 0, 0.3, 0.2, 0.25], ['l', 0.2, 0, 0, 0.5, 0.1, 0, 0.1, 0.06]];
  const smooth = composeShape(prims, 0.08, { cell: 0.03 });
  const furred = composeShape(prims, 0.08, { cell: 0.03, fur: 0.01, freq: 8 });
  for (const g of [smooth, furred]) {
    assert.equal(openEdges(g), 0);
    assert.ok(allFinite(g));
    assert.ok(volume(g) > 0);
  }
  assert.notDeepEqual(smooth.attributes.position.array, furred.attributes.position.array);
  assert.ok(Math.abs(volume(furred) / volume(smooth) - 1) < 0.15);
  // Default cell .022 and an empty list.
  assert.ok(composeShape([['e', 0, 0, 0, 0.1]], 0.1).attributes.position.count > 100);
  assert.equal(composeShape([], 0.1).index.count, 0);
});
