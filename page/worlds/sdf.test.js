import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ellipsoid, limb, roundBox, smax, smin } from './sdf.js';

const near = (a, b, msg) => assert.ok(Math.abs(a - b) < 1e-12, `${msg}: ${a} vs ${b}`);

test('smin and smax: plain min/max when far apart, filleted when close, sharp at k ≤ 0', () => {
  const cases = [
    // a, b, k, smin
    [1, 5, 2, 1],
    [3, 3, 2, 2.5], // h = 1: min − k/4
    [2, 3, 2, 2 - 0.125], // h = .5: min − .25·2/4
    [-1, 4, 0, -1],
    [2, -3, -1, -3],
  ];
  for (const [a, b, k, want] of cases) {
    near(smin(a, b, k), want, `smin ${a} ${b} ${k}`);
    near(smax(-a, -b, k), -want, `smax ${a} ${b} ${k}`);
    assert.equal(smin(a, b, k), smin(b, a, k));
  }
});

test('ellipsoid: exact for a sphere, zero on its surface, −min radius at the centre', () => {
  near(ellipsoid(3, 0, 0, 1, 1, 1), 2, 'sphere outside');
  near(ellipsoid(0, 0.5, 0, 1, 1, 1), -0.5, 'sphere inside');
  for (const [x, y, z] of [[2, 0, 0], [0, 3, 0], [0, 0, 0.5], [2 * Math.SQRT1_2, 3 * Math.SQRT1_2, 0]]) {
    near(ellipsoid(x, y, z, 2, 3, 0.5), 0, `surface ${x},${y},${z}`);
  }
  assert.equal(ellipsoid(0, 0, 0, 2, 3, 0.5), -0.5);
  assert.ok(ellipsoid(2.5, 0, 0, 2, 3, 0.5) > 0 && ellipsoid(1.5, 0, 0, 2, 3, 0.5) < 0);
});

test('limb: a round cone whose radius runs from ra to rb; a = b is a sphere', () => {
  const cases = [
    // point, a, b, ra, rb, distance
    [[0, 5, 0], [0, 0, 0], [0, 4, 0], 1, 0.5, 0.5], // beyond b: from b minus rb
    [[0, -3, 0], [0, 0, 0], [0, 4, 0], 1, 0.5, 2], // before a
    [[2, 2, 0], [0, 0, 0], [0, 4, 0], 1, 0.5, 2 - 0.75], // halfway: radius .75
    [[0, 0, 3], [1, 1, 1], [1, 1, 1], 2, 9, Math.sqrt(1 + 1 + 4) - 2], // a = b
    [[0, 2, 0], [0, 0, 0], [0, 4, 0], 1, undefined, -1], // rb defaults to ra
  ];
  for (const [[x, y, z], [ax, ay, az], [bx, by, bz], ra, rb, want] of cases) {
    near(limb(x, y, z, ax, ay, az, bx, by, bz, ra, rb), want, `limb ${x},${y},${z}`);
  }
});

test('roundBox: exact outside, rounded corners, negative inside', () => {
  const cases = [
    [[3, 0, 0], [1, 2, 3], 0, 2],
    [[0, 0, 0], [1, 2, 3], 0, -1],
    [[2, 3, 0], [1, 2, 3], 0, Math.SQRT2],
    [[2, 3, 0], [1, 2, 3], 0.5, Math.hypot(1.5, 1.5) - 0.5],
    [[1, 2, 0], [1, 2, 3], 0.5, Math.hypot(0.5, 0.5) - 0.5], // the corner is cut off
    [[-0.5, 0, 0], [1, 2, 3], 0.25, -0.5],
  ];
  for (const [[x, y, z], [hx, hy, hz], r, want] of cases) near(roundBox(x, y, z, hx, hy, hz, r), want, `box ${x},${y},${z} r${r}`);
});
