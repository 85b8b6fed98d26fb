import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fixtureActor, fixtureMatch } from './fixtureMatch.js';

const dt = 1 / 60;

function onFloor(o) {
  const m = fixtureMatch();
  const a = fixtureActor(m, o);
  a.pos.x = 10;
  m.step(3);
  assert.ok(a.grounded);
  return { m, a };
}

function apex(a, m) {
  a.cmd.jump = true;
  let top = a.pos.y;
  for (let i = 0; i < 120; i++) {
    m.step();
    top = Math.max(top, a.pos.y);
  }
  return top;
}

test('a jump peaks near v²/2g, higher with the jump effect, and lands', () => {
  for (const [boost, v] of [[false, 10], [true, 12.2]]) {
    const { m, a } = onFloor();
    if (boost) a.add('jump', 5);
    const top = apex(a, m);
    // Integrated in ticks, the apex sits about v·dt/2 above the ideal.
    const ideal = (v * v) / 52 + (v * dt) / 2;
    assert.ok(Math.abs(top - ideal) < 0.02, `apex ${top} vs ${ideal}`);
    assert.ok(a.grounded && a.pos.y === 0);
  }
});

test('coyote time: a jump up to 0.12 s after walking off a ledge still jumps', () => {
  // Ticks spent airborne before the press: 7 ticks is 0.117 s, 8 is 0.133 s.
  for (const [airTicks, jumps] of [[1, true], [7, true], [8, false], [12, false]]) {
    const m = fixtureMatch();
    const a = fixtureActor(m);
    a.pos.x = 0;
    a.pos.y = 2;
    a.pos.z = -16.5; // on the ledge, 0.5 m from its +z edge
    m.step(2);
    assert.ok(a.grounded && a.ground.top === 2);
    a.cmd.mz = -1;
    a.cmd.yaw = Math.PI; // forward is +z
    let air = 0;
    for (let i = 0; i < 200 && air < airTicks; i++) {
      m.step();
      if (!a.grounded) air++;
    }
    assert.equal(air, airTicks);
    const vy = a.vel.y;
    a.cmd.jump = true;
    m.step();
    if (jumps) assert.ok(a.vel.y > 9, `jumped after ${airTicks} ticks`);
    else assert.ok(a.vel.y < vy, `no jump after ${airTicks} ticks`);
  }
});

test('double jump: a thief gets one more in the air and it comes back on landing; a captain gets none', () => {
  for (const [role, extra] of [['thief', true], ['captain', false]]) {
    const { m, a } = onFloor({ role });
    a.cmd.jump = true;
    m.step(20);
    const vy = a.vel.y;
    a.cmd.jump = true;
    m.step();
    if (!extra) {
      assert.ok(a.vel.y < vy);
      continue;
    }
    assert.equal(a.vel.y, 9.5, 'second jump at 0.95 of the speed');
    assert.equal(a.air2, false);
    const vy2 = a.vel.y;
    a.cmd.jump = true;
    m.step();
    assert.ok(a.vel.y < vy2, 'no third jump');
    m.step(120);
    assert.ok(a.grounded && a.air2);
  }
});

test('walking substeps are at most 0.34 m, one at rest', () => {
  for (const [speed, count] of [[0, 1], [10, 1], [19, 1], [21, 2], [60, 3]]) {
    const m = fixtureMatch();
    const a = fixtureActor(m);
    a.pos.x = 30;
    a.pos.y = 50; // far above the floor: nothing slows it
    a.airLock = 1;
    a.vel.x = speed;
    a.vel.y = 0;
    let n = 0;
    const collide = m.world.collideFoot.bind(m.world);
    m.world.collideFoot = (...args) => {
      n++;
      collide(...args);
    };
    m.step();
    assert.equal(n, count, `speed ${speed}`);
  }
});

test('wings: Space climbs to 9 m/s, down descends at 9, neither sinks at 1.2', () => {
  for (const [held, vy] of [['jumpHeld', 9], ['down', -9], [null, -1.2]]) {
    const m = fixtureMatch();
    const a = fixtureActor(m);
    a.pos.x = 30;
    a.pos.y = 20;
    a.add('wings', 10);
    if (held) a.cmd[held] = true;
    m.step(60);
    assert.ok(Math.abs(a.vel.y - vy) < 1e-9, `${held}: ${a.vel.y}`);
  }
});

test('a charge ends with its slam even in the air', () => {
  const m = fixtureMatch();
  const a = fixtureActor(m, { role: 'fighter' });
  a.pos.x = 30;
  a.pos.y = 10;
  a.dash = { dx: 1, dz: 0, sp: 27, t: 0.38 };
  m.step(30);
  assert.equal(a.dash, null);
  assert.deepEqual(m.called('slam').map((c) => c.args.slice(1)), [[3.8, 30, 11]]);
});

test('slick ground lets bots turn faster than humans; wind drifts only humans on the ground', () => {
  const run = (human, setup) => {
    const m = fixtureMatch(setup);
    const a = fixtureActor(m, { human });
    a.pos.x = 30;
    m.step(2);
    a.x0 = a.pos.x;
    a.cmd.mz = 1;
    m.step(6);
    return a;
  };
  const slick = (w) => {
    w.slick = 1;
  };
  assert.ok(run(false, slick).vel.z < run(true, slick).vel.z, 'bots accelerate faster on ice');
  const windy = (w) => {
    w.wind = { x: 3, z: 0 };
  };
  const human = run(true, windy);
  const bot = run(false, windy);
  assert.ok(Math.abs(human.pos.x - human.x0 - 6 * 1.5 * dt) < 1e-9, 'half the wind on the ground');
  assert.equal(bot.pos.x, bot.x0);
});

test('walking into a 0.6 m step climbs it; a 0.7 m one stops the walker', () => {
  for (const [top, climbs] of [[0.6, true], [0.7, false]]) {
    const m = fixtureMatch((w) => w.addBox({ x: 40, z: -6, hx: 3, hz: 2, top, thick: 1, nomesh: true }));
    const a = fixtureActor(m);
    a.pos.x = 40;
    m.step(2);
    a.cmd.mz = 1; // yaw 0: forward is −z
    for (let i = 0; i < 90 && a.pos.z > -6; i++) m.step();
    if (climbs) assert.ok(a.pos.y === top && a.pos.z <= -6, `on the step at ${a.pos.z}`);
    else assert.ok(a.pos.y === 0 && a.pos.z > -3.6, `stopped at ${a.pos.z}`);
  }
});

test('in a dive world an airborne walker dives with down and glides with Space once falling fast', () => {
  for (const [held, vy, glide] of [['down', -46, 2], ['jumpHeld', -5.5, 1], [null, null, 0]]) {
    const m = fixtureMatch((w) => (w.dive = true));
    const a = fixtureActor(m);
    a.pos.x = 30;
    a.pos.y = 400;
    if (held) a.cmd[held] = true;
    m.step(120);
    assert.equal(a.glide, glide, `${held}`);
    if (vy !== null) assert.ok(Math.abs(a.vel.y - vy) < 0.5, `${held}: ${a.vel.y}`);
    else assert.ok(a.vel.y < -50, 'plain falling');
  }
});
