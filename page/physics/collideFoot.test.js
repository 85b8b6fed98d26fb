import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';

const dt = 1 / 60;

const walker = (x, y, z) => ({
  pos: { x, y, z },
  vel: { x: 0, y: 0, z: 0 },
  rad: 0.42,
  hgt: 1.8,
  grounded: true,
  ground: null,
  lastGround: null,
  hitWall: null,
  hitNx: 0,
  hitNz: 0,
});

// Holds a walking speed along x for some ticks the way walking integrates:
// gravity, substeps of at most 0.34 m, snapping while grounded and not
// rising. Returns the chunks that stopped it.
function walk(world, body, vx, ticks) {
  const walls = new Set();
  for (let t = 0; t < ticks; t++) {
    body.vel.x = vx;
    body.vel.y -= 26 * dt;
    const v = body.vel;
    const c = Math.max(1, Math.ceil((Math.sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * dt) / 0.34));
    for (let i = 0; i < c; i++) {
      const prevY = body.pos.y;
      const snap = body.grounded && v.y <= 0.01;
      body.pos.x += (v.x * dt) / c;
      body.pos.y += (v.y * dt) / c;
      body.pos.z += (v.z * dt) / c;
      world.collideFoot(body, prevY, snap);
      if (body.hitWall) walls.add(body.hitWall);
    }
  }
  return walls;
}

// A floor and one long box whose near edge is at x = 0.
function stepWorld(top) {
  const w = new World('t');
  w.setFloor(0);
  const box = w.addBox({ x: 20, z: 0, hx: 20, hz: 3, top, thick: top, nomesh: true });
  return { w, box };
}

test('a walker steps onto a 0.6 m box and is stopped by a 0.7 m one, at every speed', async (t) => {
  for (const speed of [0, 0.05, 1, 3, 7.5, 12]) {
    // At rest the body stands with its rim over the edge; moving, it starts
    // 2 m short and walks 2 m past the edge.
    const start = speed === 0 ? -0.3 : -2;
    const ticks = speed === 0 ? 30 : Math.ceil((4 / speed) * 60);
    await t.test(`${speed} m/s`, () => {
      const low = stepWorld(0.6);
      const a = walker(start, 0, 0);
      walk(low.w, a, speed, ticks);
      assert.equal(a.ground, low.box, 'carried by the 0.6 m box');
      assert.equal(a.pos.y, 0.6);

      const high = stepWorld(0.7);
      const b = walker(start, 0, 0);
      const walls = walk(high.w, b, speed, ticks);
      assert.equal(b.ground, high.w.floor, 'still on the floor');
      assert.ok(b.pos.x <= -0.42 + 1e-9, `held off the 0.7 m box, at x ${b.pos.x}`);
      assert.ok(walls.has(high.box), 'hitWall names the box');
      assert.equal(b.hitNx, -1);
    });
  }
});

test('the step limit is 0.62 m above the feet before the substep', async (t) => {
  for (const [top, climbs] of [
    [0.62, true],
    [0.63, false],
  ]) {
    await t.test(`${top} m`, () => {
      const { w, box } = stepWorld(top);
      const body = walker(-1, 0, 0);
      walk(w, body, 3, 60);
      assert.equal(body.ground === box, climbs);
    });
  }
});

test('a grounded walker follows a drop of up to 0.5 m and leaves the ground over a deeper one', async (t) => {
  for (const [drop, staysDown] of [
    [0.5, true],
    [0.6, false],
  ]) {
    await t.test(`${drop} m`, () => {
      const w = new World('t');
      w.setFloor(0);
      w.addBox({ x: -10, z: 0, hx: 10, hz: 3, top: drop, nomesh: true });
      const body = walker(-1, drop, 0);
      let airborne = false;
      for (let i = 0; i < 60; i++) {
        walk(w, body, 3, 1);
        if (!body.grounded) airborne = true;
      }
      assert.equal(airborne, !staysDown);
      assert.equal(body.ground, w.floor);
      assert.equal(body.pos.y, 0);
    });
  }
});

test('pushing out of solids', async (t) => {
  await t.test('a rising head within 0.4 m of an underside bumps it', () => {
    const w = new World('t');
    w.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 3, thick: 0.5, nomesh: true });
    const body = walker(0, 0.9, 0);
    body.vel.y = 8;
    body.grounded = false;
    w.collideFoot(body, 0.6, false); // head was at 2.4, the underside is at 2.5
    assert.ok(Math.abs(body.pos.y - 0.7) < 1e-12);
    assert.equal(body.vel.y, 0);
    assert.equal(body.hitWall, null);
  });

  await t.test('a body on the exact centre of a cylinder leaves along +x', () => {
    const w = new World('t');
    const cyl = w.addCyl({ x: 4, z: 4, r: 1.5, top: 5, thick: 5, nomesh: true });
    const body = walker(4, 0, 4);
    w.collideFoot(body, 0, false);
    assert.deepEqual([body.pos.x, body.pos.z], [4 + 1.5 + 0.42, 4]);
    assert.deepEqual([body.hitWall, body.hitNx, body.hitNz], [cyl, 1, 0]);
  });

  await t.test('a body deep inside a box leaves through the nearer long side', () => {
    const w = new World('t');
    w.addBox({ x: 0, z: 0, hx: 1, hz: 4, top: 3, thick: 3, yaw: Math.PI / 2, nomesh: true });
    // Yawed a quarter turn, the box's long axis runs along world x.
    const body = walker(0.5, 0, 0.2);
    w.collideFoot(body, 0, false);
    assert.ok(Math.abs(body.pos.x - 0.5) < 1e-12, 'no push along the long axis');
    assert.ok(Math.abs(body.pos.z - 1.42) < 1e-12);
    assert.ok(Math.abs(body.hitNz - 1) < 1e-12);
  });

  await t.test('of two supports with equal tops, the first in candidate order carries', () => {
    const w = new World('t');
    const first = w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 1, nomesh: true });
    w.addBox({ x: 1, z: 0, hx: 2, hz: 2, top: 1, nomesh: true });
    const body = walker(0.5, 0.9, 0);
    w.collideFoot(body, 0.9, true);
    assert.equal(body.ground, first);
  });

  await t.test('below a floor whose test fails nothing supports', () => {
    const w = new World('t');
    w.setFloor(0, (x) => x < 0);
    const body = walker(5, -0.1, 0);
    w.collideFoot(body, -0.1, true);
    assert.equal(body.grounded, false);
    assert.equal(w.groundBelow(5, 0, 0), null);
    assert.equal(w.solidAt(5, -1, 0), null);
    assert.equal(w.chunkAt(-5, -1, 0), w.floor);
  });

  await t.test('an island pushes out along its own outline', () => {
    const w = new World('t');
    const out = (dx, dz) => (Math.abs(dx) > Math.abs(dz) ? 2 : 1);
    w.addIsle({ x: 0, z: 0, r: 2, top: 5, thick: 5, out, hf: () => 0 });
    const body = walker(3, 0, 0);
    w.collideFoot(body, 0, false);
    assert.ok(Math.abs(body.pos.x - 4.42) < 1e-12, 'the outline lies at r·2 along x');
  });
});

test('a walk the navigation graph promises is a step the body climbs', async (t) => {
  const cases = [0.4, 0.5, 0.6, 0.62, 0.64, 0.66, 0.7].map((rise) => [0, rise]).concat([
    [0.4, 0.6],
    [0.4, 0.64],
  ]);
  for (const [gap, rise] of cases) {
    await t.test(`gap ${gap} m, rise ${rise} m`, () => {
      const w = new World('t');
      const a = w.addBox({ x: -3, z: 0, hx: 3, hz: 3, top: 1, nomesh: true });
      const b = w.addBox({ x: 3 + gap, z: 0, hx: 3, hz: 3, top: 1 + rise, nomesh: true });
      const crossing = w.portal(a, b, a.x, a.z);
      const body = walker(-1, 1, 0);
      walk(w, body, 3, 60);
      assert.equal(body.ground === b, crossing.walk, `walk ${crossing.walk}, climbed ${body.ground === b}`);
    });
  }
});
