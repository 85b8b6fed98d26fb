import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';

// Four halvings of a 0.6 step leave the hit within 0.0375 short of the surface.
const within = (t, want, step = 0.6) => t <= want + 1e-9 && t >= want - step / 16 - 1e-9;

function scene() {
  const w = new World('t');
  w.setFloor(0);
  const wall = w.addBox({ x: 2, z: 0, hx: 2, hz: 3, top: 3, thick: 3, nomesh: true }); // x 0..4, y 0..3
  w.field = { solid: (x, y, z) => (x - 40) ** 2 + (y - 5) ** 2 + z * z < 4, sd: (x, y, z) => Math.hypot(x - 40, y - 5, z) - 2 };
  return { w, wall };
}

test('rays report the distance to the first solid', async (t) => {
  const { w, wall } = scene();
  const cases = [
    ['into a wall', [-10, 1, 0, 1, 0, 0, 50], 10, wall],
    ['a direction of length 2 counts t in its own units', [-10, 1, 0, 2, 0, 0, 50], 5, wall, 0.6 / 2],
    ['down onto the floor', [10, 6, 0, 0, -1, 0, 50], 6, w.floor],
    ['into the terrain field', [30, 5, 0, 1, 0, 0, 50], 8, w.fieldHit],
    ['an origin inside a solid that reaches the first sample', [1, 1, 0, 0, 0, 1, 50], 0, wall],
  ];
  for (const [name, args, want, solid, tol] of cases) {
    await t.test(name, () => {
      const hit = w.raycast(...args);
      assert.ok(hit && within(hit.t, want, tol ? tol * 2 : 0.6), `t = ${hit?.t}`);
      assert.equal(hit.c, solid);
      assert.ok(Math.abs(hit.x - (args[0] + args[3] * hit.t)) < 1e-9 && hit.y === args[1] + args[4] * hit.t);
    });
  }
  await t.test('a ray that ends short of the wall meets nothing', () => assert.equal(w.raycast(-10, 1, 0, 1, 0, 0, 9.9), null));
});

test('a thick ray stops where its radius first touches', () => {
  const { w, wall } = scene();
  // 0.3 m over the wall's top: a thin ray passes, a 0.4 m one grazes it.
  assert.equal(w.raycast(-10, 3.3, 0, 1, 0, 0, 30), null);
  const hit = w.raycast(-10, 3.3, 0, 1, 0, 0, 30, 0.4);
  const reach = 10 - Math.sqrt(0.4 ** 2 - 0.3 ** 2);
  assert.ok(hit && within(hit.t, reach), `t = ${hit?.t}, wants ${reach}`);
  assert.equal(hit.c, wall);
  const side = w.raycast(-10, 1, 3.35, 1, 0, 0, 30, 0.4); // 0.35 m beside the wall
  assert.ok(side && side.c === wall);
  const field = w.raycast(30, 7.3, 0, 1, 0, 0, 30, 0.4); // 0.3 m over the terrain ball
  assert.equal(field?.c, w.fieldHit);
  const out = { t: 0, c: null, x: 0, y: 0, z: 0 };
  assert.equal(w.raycast(-10, 1, 0, 1, 0, 0, 50, 0, out), out, 'a caller may keep its own record');
});

test('rays that go nowhere meet nothing and never hang', async (t) => {
  const { w } = scene();
  const cases = [
    ['zero direction', [0.5, 1, 0, 0, 0, 0, 50]],
    ['NaN direction', [-10, 1, 0, NaN, 0, 0, 50]],
    ['NaN origin', [NaN, 1, 0, 1, 0, 0, 50]],
    ['NaN length', [-10, 1, 0, 1, 0, 0, NaN]],
    ['endless length, nothing there', [-10, 1, 0, 0, 1, 0, Infinity]],
  ];
  for (const [name, args] of cases) await t.test(name, () => assert.equal(w.raycast(...args), null));
});

test('line of sight', async (t) => {
  const { w } = scene();
  const cases = [
    ['through a wall', [-5, 1, 0, 10, 1, 0], false],
    ['over it', [-5, 4, 0, 10, 4, 0], true],
    ['points under 1 m apart see each other even through a wall', [1.6, 1, 0, 2.4, 1, 0], true],
    ['one point seen from itself', [-5, 1, 0, -5, 1, 0], true],
    ['the far 0.6 m is not sampled', [-5, 1, 0, 0.5, 1, 0], true],
    ['a NaN point sees nothing', [NaN, 1, 0, 0, 1, 0], false],
  ];
  for (const [name, args, want] of cases) await t.test(name, () => assert.equal(w.los(...args), want));
});

test('point queries', async (t) => {
  const w = new World('t');
  const low = w.addBox({ x: 0, z: 0, hx: 1, hz: 1, top: 0.7, nomesh: true });
  const high = w.addBox({ x: 5, z: 0, hx: 1, hz: 1, top: 0.71, nomesh: true });
  w.setFloor(-2);
  const cases = [
    ['groundBelow counts a surface 0.7 m up', () => w.groundBelow(0, 0, 0).c, low],
    ['but not one 0.71 m up', () => w.groundBelow(5, 0, 0).c, w.floor],
    ['and reports its height', () => w.groundBelow(0, 0, 0).y, 0.7],
    ['chunkAt on a surface finds nothing', () => w.chunkAt(0, 0.7, 0), null],
    ['chunkAt just under it finds the chunk', () => w.chunkAt(0, 0.69, 0), low],
    ['the floor is solid below its height', () => w.solidAt(40, -2.1, 0), w.floor],
    ['nothing under a chunk that is not alive', () => ((low.alive = false), w.chunkAt(0, 0.5, 0)), null],
  ];
  for (const [name, got, want] of cases) await t.test(name, () => assert.equal(got(), want));
});

test('camera rays leave the World as they found it', () => {
  const { w } = scene();
  const sim = w.near(2, 0, 2, 1).slice();
  w.addBox({ x: 0, z: 100, hx: 1, hz: 1, top: 0, nomesh: true });
  w.groundBelow(0, 5, 100); // leaves its candidates in the point-query store
  w.solidAt(40, 5, 0); // the simulation met the terrain first, or not: the record is the same
  const state = () =>
    JSON.stringify([w.stamp, w.navV, [...w.bufs, ...w._slots.slice(0, 3)].map((b) => b.map((c) => c.id)), w.chunks.map(({ mesh, ...c }) => c), { ...w.fieldHit }]);
  const before = state();
  for (let i = 0; i < 20; i++) {
    w.raycast(-10 + i, 1.62, 0.5, 0.8, -0.2, 0.1, 5.4, 0.4);
    w.raycast(-10, 2, i * 0.3, 1, 0.05, 0, 160, 0.7);
  }
  assert.equal(state(), before);
  assert.deepEqual(w.bufs[1], sim, 'the point-query list a tick filled is untouched');
});
