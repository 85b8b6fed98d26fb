import assert from 'node:assert/strict';
import { test } from 'node:test';
import { angleDiff, yawOf } from '../../base/math.js';
import { matchRng } from '../../match/seededRng.js';
import { cliffGuard } from './cliffGuard.js';
import { obstacleProbe } from './obstacleProbe.js';
import { run, steerBot, steerMatch } from './steerFixture.js';

const flat = (w) => {
  w.setFloor(0);
};

// A row of three 6 m boxes touching along x, 1 m up over a void.
function row(w) {
  w.killY = -20;
  return [0, 6, 12].map((x) => w.addBox({ x, z: 0, hx: 3, hz: 3, top: 1, nomesh: true }));
}

const flatDist = (a, x, z) => Math.hypot(a.pos.x - x, a.pos.z - z);
const ids = (path) => path.map((n) => n.id);

test('a walker stops near what it goes to: 1.5 m from an enemy, 2.2 m from a friend, 0.5 m from a point', () => {
  for (const [name, team, stop] of [['enemy', 1, 1.5], ['friend', 0, 2.2], ['point', null, 0.5]]) {
    const m = steerMatch(flat, matchRng(5));
    const bot = steerBot(m, 0, 0, 0);
    if (team === null) bot.goal = { x: 12, y: 0, z: 4 };
    else {
      const other = steerBot(m, 12, 0, 4, { actor: { team } });
      other.a.brain = null;
      bot.goalActor = other.a;
    }
    run(m, 300);
    const d = flatDist(bot.a, 12, 4);
    assert.ok(d <= stop, `${name}: ${d} m`);
    assert.ok(d > stop - 0.9, `${name}: slid in to ${d} m`);
    assert.equal(bot.want, false, name);
    if (team !== null) assert.ok(Math.abs(angleDiff(bot.a.cmd.yaw, yawOf(12 - bot.a.pos.x, 4 - bot.a.pos.z))) < 1e-6, `${name}: faces it`);
  }
});

test('a walker on a low perch over a route\'s piece steps down from it and goes on, not back to the piece it was built against', () => {
  // A raised piece with a built wall straddling its +x edge; the bot stands on the
  // wall's top beyond that edge, the target on the floor farther along +x.
  let wall;
  const m = steerMatch((w) => {
    w.setFloor(0);
    w.addBox({ x: 0, z: 0, hx: 8, hz: 8, top: 3, thick: 3, nomesh: true });
    wall = w.addBox({ x: 8.2, z: 0, hx: 0.6, hz: 3, top: 3.6, thick: 3.6, kind: 'built', walk: false, nomesh: true });
  }, matchRng(3));
  const bot = steerBot(m, 8.6, 3.6, 0);
  bot.goal = { x: 30, y: 0, z: 0 };
  run(m, 2); // the first tick lands it
  assert.equal(bot.a.ground, wall, 'it stands on the wall');
  assert.ok(bot.mvx > 0.9, `it heads on toward the target: ${bot.mvx}`);
  run(m, 120);
  assert.equal(bot.a.ground, m.world.floor, 'and gets down onto the floor');
  assert.ok(bot.a.pos.x > 12, `beyond the wall: ${bot.a.pos.x}`);
});

test('a route whose next node starts shaking is dropped, unless that node is the goal', () => {
  for (const [goalIndex, kept] of [[2, false], [1, true]]) {
    let nodes;
    const m = steerMatch((w) => (nodes = row(w)), matchRng(2));
    const bot = steerBot(m, 0, 1, 0);
    const g = nodes[goalIndex];
    bot.goal = { x: g.x, y: 1, z: 0 };
    run(m, 10);
    assert.deepEqual(ids(bot.path), ids(nodes.slice(0, goalIndex + 1)));
    nodes[1].shakeT = 2;
    run(m, 1);
    assert.deepEqual(ids(bot.path), kept ? ids(nodes.slice(0, 2)) : [], `goal ${goalIndex}`);
    run(m, 120);
    assert.equal(bot.a.ground, kept ? nodes[1] : nodes[0], 'and it walks on only onto its goal');
  }
});

test('under 55 % of its life a bot waits at the edge facing a hot piece instead of crossing onto it', () => {
  for (const [life, crosses] of [[0.5, false], [0.6, true]]) {
    let nodes;
    const m = steerMatch((w) => (nodes = row(w)), matchRng(2));
    nodes[1].hot = true;
    const bot = steerBot(m, -1, 1, 0);
    bot.a.life = life * bot.a.maxLife;
    bot.goal = { x: 6, y: 1, z: 0 };
    run(m, 180);
    if (crosses) {
      assert.equal(bot.a.ground, nodes[1]);
      continue;
    }
    assert.equal(bot.a.ground, nodes[0]);
    assert.ok(flatDist(bot.a, 3, 0) <= 2.2, `waits at the edge: ${bot.a.pos.x}`);
    assert.ok(Math.abs(angleDiff(bot.a.cmd.yaw, yawOf(1, 0))) < 1e-6, 'facing the hot piece');
  }
});

test('a walking crossing whose departure, arrival and next centre are one point still steers onto it', () => {
  // A small step set into a wide slab: both crossing points fall on the
  // step's centre, so there is no direction to aim past the arrival.
  let step;
  const m = steerMatch((w) => {
    w.killY = -20;
    w.addBox({ x: 0, z: 0, hx: 8, hz: 8, top: 1, nomesh: true });
    step = w.addBox({ x: 4, z: 0, hx: 0.5, hz: 0.5, top: 1.3, thick: 0.3, nomesh: true });
  }, matchRng(4));
  const bot = steerBot(m, 0, 1, 0);
  bot.goal = { x: 4, y: 1.3, z: 0 };
  run(m, 120, () => assert.ok(Number.isFinite(bot.mvx) && Number.isFinite(bot.mvz)));
  assert.equal(bot.a.ground, step);
});

test('with no route an architect waits at the edge and then builds its way across, pitched toward the target', () => {
  const m = steerMatch((w) => {
    w.killY = -20;
    w.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 1, nomesh: true });
    w.addBox({ x: 16, z: 0, hx: 3, hz: 3, top: 3, nomesh: true });
  }, matchRng(3));
  const built = [];
  m.skill = (a, role, key) => built.push({ t: m.time, key, pitch: a.cmd.pitch }) > 0;
  const bot = steerBot(m, -2, 1, 0, { actor: { role: 'architect' } });
  bot.goal = { x: 16, y: 3, z: 0 };
  run(m, 120);
  assert.ok(bot.noPath > 1.2);
  assert.ok(flatDist(bot.a, 3, 0) <= 1.3, 'at the edge nearest the target');
  assert.equal(built.length, 1);
  assert.equal(built[0].key, 'rmb');
  assert.ok(built[0].t > 1.2);
  assert.ok(Math.abs(built[0].pitch - 2 / 11) < 1e-9);
  const captain = steerBot(m, -2, 1, 2);
  captain.goal = bot.goal;
  run(m, 120);
  assert.equal(built.length, 1, 'a captain only waits');
});

// A bot standing still on the floor wanting to go +x, with a piece of the
// test's own ahead; `touch` (nx, nz) has the body pressed against it, pushed
// back along that normal.
function probeCase(piece, touch) {
  let c = null;
  const m = steerMatch((w) => {
    w.setFloor(0);
    if (piece) c = w.addBox({ x: 1.8, z: 0, hx: 0.5, hz: 2, thick: 6, nomesh: true, ...piece });
  }, matchRng(9));
  const bot = steerBot(m, 0, 0, 0);
  bot.a.grounded = true;
  if (touch) Object.assign(bot.a, { hitWall: c, hitNx: touch[0], hitNz: touch[1] });
  bot.mvx = 1;
  bot.mvz = 0;
  bot.want = true;
  return bot;
}

test('the obstacle probe jumps low solids, attacks built walls and detours round anything in the way', () => {
  const thin = { x: 0.82, hx: 0.4 }; // ends before the look ahead does
  const cases = [
    ['nothing ahead', null, null, { jump: false, wall: false, detour: false }],
    ['a low crate', { top: 1.2 }, null, { jump: true, wall: false, detour: true }],
    ['a knee-high crate under the first look', { top: 0.85 }, null, { jump: true, wall: false, detour: true }],
    ['a wall too high to jump', { top: 3 }, null, { jump: false, wall: false, detour: true }],
    ['a wall an architect built', { top: 1.2, kind: 'built' }, null, { jump: false, wall: true, detour: true }],
    ['a thin built wall the body presses against', { ...thin, top: 3, kind: 'built' }, [-1, 0], { jump: false, wall: true, detour: true }],
    ['a thin wall the body slides along', { ...thin, top: 3 }, [0, -1], { jump: false, wall: false, detour: false }],
    ['an underside at head height', { top: 2.5, thick: 1 }, null, { jump: false, wall: false, detour: true }],
    ['a bridge', { top: 1.2, kind: 'bridge' }, null, { jump: false, wall: false, detour: false }],
    ['a ramp', { top: 1.2, dy: 2, yaw: Math.PI / 2 }, null, { jump: false, wall: false, detour: false }],
    ['the side of a ramp the body runs into', { top: 1.2, dy: 2 }, [-1, 0], { jump: true, wall: false, detour: true }],
  ];
  for (const [name, piece, touch, want] of cases) {
    const bot = probeCase(piece, touch);
    obstacleProbe(bot);
    const a = bot.a;
    assert.equal(a.cmd.jump, want.jump, name);
    assert.equal(bot.breakWall > 0, want.wall, name);
    assert.equal(bot.devT > 0, want.detour, name);
    if (want.wall) {
      assert.equal(a.cmd.aim, bot.aimP, name);
      assert.deepEqual([bot.aimP.x, bot.aimP.y, bot.aimP.z], [2, 1, 0], name);
      assert.equal(bot.breakWall, 0.5);
    }
    if (want.detour) {
      const turn = bot.dev * bot.side;
      assert.ok(turn >= 0.9 && turn < 1.6, `${name}: toward its side`);
      assert.equal(bot.devT, 0.7);
    }
  }
});

test('a running detour turns the wanted direction and a planned crossing loses its pass over the cliff guard', () => {
  const bot = probeCase(null);
  bot.dev = -Math.PI / 2;
  bot.devT = 0.5;
  bot.skipEdge = true;
  obstacleProbe(bot);
  assert.ok(Math.abs(bot.mvx) < 1e-12 && Math.abs(bot.mvz + 1) < 1e-12);
  assert.equal(bot.skipEdge, false);
});

test('the cliff guard stops a walker before a drop of more than 2.5 m and halves its speed', () => {
  const cases = [
    ['solid ground ahead', 0, true],
    ['a 2 m step down', -2, true],
    ['a 3 m drop', -3, false],
    ['no ground at all', null, false],
    ['a 3 m drop on a planned crossing', -3, true, true],
  ];
  for (const [name, below, goes, planned = false] of cases) {
    const m = steerMatch((w) => {
      w.killY = -40;
      w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 3, thick: 3, nomesh: true });
      if (below !== null) w.addBox({ x: 5, z: 0, hx: 3, hz: 3, top: 3 + below, thick: 1, nomesh: true });
    }, matchRng(1));
    const bot = steerBot(m, 1.5, 3, 0);
    bot.a.vel.x = 6;
    bot.mvx = 1;
    bot.skipEdge = planned;
    cliffGuard(bot);
    assert.equal(bot.mvx, goes ? 1 : 0, name);
    assert.equal(bot.a.vel.x, goes ? 6 : 3, name);
  }
});

test('a walker leaves a raised piece for the floor over the edge nearest its target', () => {
  // Facing away from the target, on a slab 3 m up (a leap down) or 0.5 m
  // up (a step down): the way down is found under its feet, and taking it
  // there would only hop in place.
  for (const [name, top] of [['a leap down', 3], ['a step down', 0.5]]) {
    const m = steerMatch((w) => {
      w.setFloor(0);
      w.addBox({ x: 0, z: 0, hx: 6, hz: 6, top, thick: top, nomesh: true });
    }, matchRng(13));
    const bot = steerBot(m, -2, top, 1);
    bot.a.yaw = bot.a.cmd.yaw = yawOf(-1, 0);
    bot.goal = { x: 20, y: 0, z: 0 };
    const ticks = run(m, 240, () => !bot.a.ground?.floor);
    assert.ok(ticks < 120, `${name}: down after ${ticks} ticks`);
    assert.ok(bot.a.pos.x > 6, `${name}: over the side toward the target, at x ${bot.a.pos.x}`);
  }
});

test('a bot on a shaking piece goes to a point on it, not back to the nearest steady piece', () => {
  let nodes;
  const m = steerMatch((w) => (nodes = row(w)), matchRng(2));
  const bot = steerBot(m, 3.6, 1, 0);
  nodes[1].shakeT = 2;
  bot.goal = { x: 6, y: 1, z: 0 };
  run(m, 120);
  assert.equal(bot.a.ground, nodes[1]);
  assert.ok(flatDist(bot.a, 6, 0) <= 0.5, `at ${bot.a.pos.x}`);
});
