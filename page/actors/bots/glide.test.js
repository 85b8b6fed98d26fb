import assert from 'node:assert/strict';
import { test } from 'node:test';
import { matchRng } from '../../match/seededRng.js';
import { glide } from './glide.js';
import { run, steerBot, steerMatch } from './steerFixture.js';

const dt = 1 / 60;

// A small dive world over the void: a home island, a far island 60 m east
// and a thermal column 40 m west rising to 50 m.
function diveWorld() {
  const isles = {};
  const m = steerMatch((w) => {
    w.dive = true;
    w.killY = -60;
    isles.home = w.addCyl({ x: 0, z: 0, r: 6, top: 0, nomesh: true });
    isles.far = w.addCyl({ x: 60, z: 0, r: 6, top: 0, nomesh: true });
    w.thermals = [{ x: -40, z: 0, r: 10, top: 50 }];
  }, matchRng(31));
  return { m, isles };
}

const toFar = { x: 60, y: 0, z: 0 };

test('an airborne bot in a dive world picks where to glide: an island near its target, a thermal, or nothing', () => {
  const cases = [
    ['high up: the island by the target, on the near side of its middle', [20, 30, 0], { x: 57.3, z: 0, ride: false, node: 'far' }],
    ['inside the thermal, under its top: ride it', [-40, 20, 2], { x: -40, z: 0, ride: true, node: null }],
    ['too low for any island: fly to the thermal', [-20, 5, 30], { x: -40, z: 0, ride: false, node: null }],
    ['just above the kill plane: nothing', [-20, -50, 30], null],
    ['2 m over the home island: it just lands', [2, 2, 0], null],
  ];
  for (const [name, [x, y, z], want] of cases) {
    const { m, isles } = diveWorld();
    const bot = steerBot(m, x, y, z);
    assert.equal(glide(bot, toFar, dt), want !== null, name);
    if (want === null) {
      assert.equal(bot.glK, null, name);
      continue;
    }
    const k = bot.glK;
    assert.ok(Math.abs(k.x - want.x) < 1e-9 && Math.abs(k.z - want.z) < 1e-9, `${name}: (${k.x}, ${k.z})`);
    assert.equal(k.ride, want.ride, name);
    assert.equal(k.node, want.node && isles[want.node], name);
  }
});

test('high over its glide target a bot dives, a little lower it falls freely, and otherwise glides', () => {
  const cases = [
    ['50 m over, 2 m off', [58, 50, 0], 2],
    ['50 m over, 10 m off', [50, 50, 0], 1],
    ['10 m over, 10 m off', [50, 10, 0], 0],
  ];
  for (const [name, [x, y, z], mode] of cases) {
    const { m } = diveWorld();
    const bot = steerBot(m, x, y, z);
    glide(bot, toFar, dt);
    assert.equal(bot.glMode, mode, name);
  }
});

test('an airborne bot glides over to the island by its target', () => {
  const { m, isles } = diveWorld();
  const bot = steerBot(m, 20, 30, 0);
  bot.goal = toFar;
  run(m, 600, () => bot.a.grounded === false);
  assert.equal(bot.a.ground, isles.far);
});

test('a bot with a route of hops to a far, low island runs off its island edge and glides there instead', () => {
  let far;
  const m = steerMatch((w) => {
    w.dive = true;
    w.killY = -60;
    w.addCyl({ x: 0, z: 0, r: 6, top: 0, nomesh: true });
    // Stepping stones off to the side, clear of the straight line.
    w.addCyl({ x: 10, z: 6, r: 1.5, top: -4, nomesh: true });
    w.addCyl({ x: 16, z: 6, r: 1.5, top: -8, nomesh: true });
    far = w.addCyl({ x: 30, z: 0, r: 6, top: -20, nomesh: true });
  }, matchRng(32));
  const bot = steerBot(m, -2, 0, 0);
  bot.goal = { x: 30, y: -20, z: 0 };
  run(m, 20);
  assert.equal(bot.path.length, 4, 'a route over the stones');
  assert.equal(bot.lp, far);
  run(m, 300, () => bot.a.grounded);
  assert.equal(bot.glGo, far, 'off the edge for the far island');
  assert.equal(bot.path.length, 0);
  run(m, 600, () => !bot.a.grounded);
  assert.equal(bot.a.ground, far);
});
