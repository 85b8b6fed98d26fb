import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';

const sphere = (x, y, z, vx = 0, vy = 0, vz = 0) => ({ pos: { x, y, z }, vel: { x: vx, y: vy, z: vz }, rad3: 1 });
const near = (a, b) => Math.abs(a - b) < 1e-9;

test('a sphere is pushed out of chunks', async (t) => {
  const w = new World('t');
  const box = w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 0, thick: 2, nomesh: true });

  await t.test('off a surface it sinks into, losing the speed into it', () => {
    const b = sphere(0.5, -0.5, 0.5, 3, -5, 0);
    assert.equal(w.collide3(b), box);
    assert.ok(near(b.pos.y, 0));
    assert.deepEqual([b.vel.x, b.vel.y], [3, 0]);
  });

  await t.test('sideways off an edge', () => {
    const b = sphere(2.5, -1.5, 0, -4, 0, 0);
    w.collide3(b);
    assert.ok(near(b.pos.x, 3) && near(b.pos.y, -1.5));
    assert.equal(b.vel.x, 0);
  });

  await t.test('with its centre inside, through the nearer face', () => {
    const up = sphere(0, -1.4, 0, 0, 2, 0); // centre at −0.4: nearer the top
    w.collide3(up);
    assert.deepEqual([up.pos.y, up.vel.y], [0, 0]);
    const down = sphere(0, -2.6, 0); // centre at −1.6: nearer the underside at −2
    w.collide3(down);
    assert.equal(down.pos.y, -4);
  });

  await t.test('untouched, it reports nothing', () => {
    assert.equal(w.collide3(sphere(0, 0.01, 0)), null);
  });
});

test('a distance field pushes a sphere along its normal and is reported as the terrain', async (t) => {
  await t.test('a ball of terrain', () => {
    const w = new World('t');
    w.field = { solid: (x, y, z) => x * x + y * y + z * z < 4, sd: (x, y, z) => Math.sqrt(x * x + y * y + z * z) - 2 };
    const b = sphere(2.5, -1, 0, -3, 0, 0); // centre at (2.5, 0, 0), 0.5 m from the surface
    const hit = w.collide3(b);
    assert.equal(hit, w.fieldHit);
    assert.equal(hit.id, -1);
    assert.ok(near(b.pos.x, 3) && near(b.pos.y, -1));
    assert.ok(Math.abs(b.vel.x) < 1e-9);
  });

  await t.test('a field without a gradient pushes up', () => {
    const w = new World('t');
    w.field = { solid: () => true, sd: () => -5 };
    const b = sphere(0, 0, 0, 0, -2, 0);
    w.collide3(b);
    assert.deepEqual([b.pos.x, b.pos.y, b.pos.z, b.vel.y], [0, 4.5, 0, 0], 'three passes of at most 1.5 m, straight up');
  });

  await t.test('a floor holds the sphere whatever its test says', () => {
    const w = new World('t');
    w.setFloor(1, () => false);
    const b = sphere(0, 0, 0, 0, -3, 0);
    assert.equal(w.collide3(b), null);
    assert.deepEqual([b.pos.y, b.vel.y], [1, 0]);
  });
});
