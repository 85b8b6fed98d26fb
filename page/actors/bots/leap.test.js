import assert from 'node:assert/strict';
import { test } from 'node:test';
import { matchRng } from '../../match/seededRng.js';
import { newCrossing } from '../../physics/crossing.js';
import { leap } from './leap.js';
import { run, steerBot, steerMatch } from './steerFixture.js';

// A bot with its feet at 0 by the departure point (0, 0) and a crossing to
// (bx, bz) at height by on piece B.
function jumpCase(B, bx, by, bz, effect) {
  let piece;
  const m = steerMatch((w) => {
    w.killY = -40;
    piece = B(w);
  }, matchRng(6));
  const bot = steerBot(m, 0, 0, 0);
  if (effect) bot.a.add(effect, 5);
  const c = newCrossing();
  Object.assign(c, { ax: 0, az: 0, ay: 0, bx, bz, by, walk: false });
  c.g = Math.hypot(bx, bz);
  return { m, bot, c, B: piece };
}

const ledge = (top) => (w) => w.addBox({ x: 4, z: 0, hx: 2, hz: 2, top, nomesh: true });

test('a leap is refused above the highest launch and beyond 14.5 m/s across', () => {
  const cases = [
    ['2 m up', ledge(2), 2, null, 2, true],
    ['2.1 m up', ledge(2.1), 2.1, null, 2, false],
    ['4.6 m up with the jump effect', ledge(4.6), 4.6, 'jump', 2, true],
    ['4.75 m up with the jump effect', ledge(4.75), 4.75, 'jump', 2, false],
    // On the level the flight lasts 2·7.2/26 s, long enough for 8 m at 14.5 m/s.
    ['6 m across on the level', ledge(0), 0, null, 6, true],
    ['9 m across on the level', ledge(0), 0, null, 9, false],
  ];
  for (const [name, B, by, effect, bx, goes] of cases) {
    const { bot, c, B: piece } = jumpCase(B, bx, by, 0, effect);
    assert.equal(leap(bot, c, piece), goes, name);
    const a = bot.a;
    if (!goes) {
      assert.deepEqual([a.vel.x, a.vel.y, a.vel.z, a.airLock], [0, 0, 0, 0], `${name}: the body is untouched`);
      continue;
    }
    assert.ok(Math.hypot(a.vel.x, a.vel.z) <= 14.5 && a.vel.y >= 7.2 && a.vel.y <= (effect ? 15.6 : 10.4) + 1e-9, name);
    assert.equal(bot.airT.y, by, `${name}: the target keeps the arrival height`);
    assert.ok(a.airLock > 0.08 && !a.grounded, name);
  }
});

test('a leap lands on the far piece and there steers nowhere else', () => {
  const { m, bot, c, B } = jumpCase(ledge(1.5), 2, 1.5, 0);
  bot.goal = { x: 4, y: 1.5, z: 0 };
  assert.ok(leap(bot, c, B));
  run(m, 90);
  assert.equal(bot.a.ground, B);
  assert.equal(bot.airT, null, 'landing clears the leap target');
});

test('a leap onto a plank lands along its axis, inward from the end it reaches', () => {
  // A plank along x whose west end is reached from the south: the crossing
  // itself points north, across the plank, where a body would fall off.
  const plank = (w) => w.addBox({ x: 5, z: 2, hx: 0.5, hz: 4, yaw: Math.PI / 2, top: 0, nomesh: true });
  const { m, bot, c, B } = jumpCase(plank, 1.45, 0, 2);
  assert.ok(leap(bot, c, B));
  const L = bot.airT;
  assert.ok(Math.abs(L.z - 2) < 1e-9, `on the axis: z ${L.z}`);
  assert.ok(L.x > 1.45 && L.x < 9, `inward from the west end: x ${L.x}`);
  run(m, 90);
  assert.equal(bot.a.ground, B);
});

test('a leap whose departure and arrival coincide still has a direction', () => {
  const cases = [
    // Arrival on B's centre: the way from the bot instead.
    ['onto the centre of a small pad', (w) => w.addCyl({ x: 1, z: 0, r: 1, top: 1, nomesh: true }), 1, 1, 0],
    // And the bot on that point as well: the way it faces.
    ['from the very point', (w) => w.addCyl({ x: 0, z: 0, r: 1, top: 1, nomesh: true }), 0, 1, 0],
  ];
  for (const [name, B, bx, by, bz] of cases) {
    const { bot, c, B: piece } = jumpCase(B, bx, by, bz);
    c.ax = bx;
    c.az = bz;
    assert.ok(leap(bot, c, piece), name);
    const v = bot.a.vel;
    assert.ok([v.x, v.y, v.z, bot.airT.x, bot.airT.z].every(Number.isFinite), name);
  }
});

test('a refused leap drops the route, stops the bot dead and asks again only after 0.5 s', () => {
  let B;
  const m = steerMatch((w) => {
    w.killY = -40;
    w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 0, nomesh: true });
    B = w.addBox({ x: 6, z: 0, hx: 2, hz: 2, top: 1.5, nomesh: true });
  }, matchRng(7));
  const bot = steerBot(m, -1, 0, 0);
  bot.goal = { x: 6, y: 1.5, z: 0 };
  run(m, 3);
  assert.equal(bot.path.length, 2);
  // The crossing as the bot would find it with its feet far below the
  // departure, 2.5 m under the arrival.
  const portal = m.world.portal.bind(m.world);
  m.world.portal = (a, b, px, pz, out) => Object.assign(portal(a, b, px, pz, out), { ax: 2, az: 0, by: 2.5 });
  run(m, 60, () => bot.path.length > 0);
  assert.deepEqual([bot.path.length, bot.a.vel.x, bot.a.vel.z], [0, 0, 0]);
  assert.equal(bot.pathT, 0.5);
  assert.equal(bot.airT, null);
  assert.notEqual(bot.a.ground, B);
  const routes = bot.pathN;
  const asked = run(m, 60, () => bot.pathN === routes);
  assert.equal(asked, 29, 'asked again on the 30th tick, 0.5 s on');
});
