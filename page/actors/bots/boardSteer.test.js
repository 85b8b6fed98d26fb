import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Match } from '../../match/Match.js';
import { matchRng } from '../../match/seededRng.js';
import '../../worlds/registerWorlds.js';
import { blockedAt, chooseSlope } from './boardLane.js';
import { boardSteer } from './boardSteer.js';
import { run, steerBot, steerMatch, steeredBot } from './steerFixture.js';

const dt = 1 / 60;

// A flat course of the test's own: open everywhere but where `block` says.
function flatCourse(block = () => false, more = {}) {
  return {
    PK: { v: 30 }, CEIL: 42, H: () => 0,
    blocked: block,
    freeLane: (x0, x1, y, z) => z,
    ...more,
  };
}

function rider(course, bs = 30) {
  const m = steerMatch((w) => {
    w.mode = 'board';
    w.course = course;
  }, matchRng(12));
  const bot = steerBot(m, 0, 3, 0);
  bot.a.bs = bs;
  return bot;
}

test('a rider keeps pace by the gap along the course, crouched exactly while it sprints', () => {
  const cases = [
    ['far ahead', 60, 30, { mz: 1, sprint: true }],
    ['ahead', 20, 30, { mz: 1, sprint: false }],
    ['far behind', -20, 30, { mz: -1, sprint: false }],
    ['far behind, nearly at the slowest', -20, 18, { mz: 0, sprint: false }],
    ['alongside, slower than the pack', 0, 25, { mz: 1, sprint: false }],
    ['alongside, at the pack speed', 0, 30.5, { mz: 0, sprint: false }],
    ['alongside, faster than the pack', 0, 35, { mz: -1, sprint: false }],
  ];
  for (const [name, gap, bs, want] of cases) {
    const bot = rider(flatCourse(), bs);
    boardSteer(bot, { x: gap, y: 3, z: 0 }, dt);
    const cmd = bot.a.cmd;
    assert.deepEqual({ mz: cmd.mz, sprint: cmd.sprint }, want, name);
    assert.equal(cmd.down, cmd.sprint, name);
  }
});

test('a blocked line is dodged to the bot\'s side, and with no clear line at all the rider brakes', () => {
  // A rock across z ∈ (−4, 4) from 6 m ahead on, or everything.
  const rock = (x, y, z, r) => x > 6 && Math.abs(z) < 4 + r;
  for (const [name, block, dodge] of [['a rock ahead', rock, true], ['a wall across', () => true, false]]) {
    const bot = rider(flatCourse(block), 30);
    bot.side = -1;
    const line = chooseSlope(bot, bot.a.m.world.course, 0);
    if (dodge) {
      assert.equal(line.T, 9, name);
      assert.ok(line.s < -0.5, `${name}: toward its side, ${line.s}`);
      assert.equal(blockedAt(bot, bot.a.m.world.course, line.s), 9);
    } else assert.equal(line.T, 0.4, name);
    boardSteer(bot, { x: 60, y: 3, z: 0 }, dt);
    assert.equal(bot.a.cmd.sprint, dodge, name);
    assert.equal(bot.a.cmd.mz, dodge ? 1 : -1, name);
  }
});

test('with no free lane and room under the ceiling the rider looks for one higher up and climbs over', () => {
  const lanes = [];
  const course = flatCourse(() => false, {
    freeLane: (x0, x1, y, z) => (lanes.push(y), y > 10 ? z + 5 : null),
  });
  const bot = rider(course);
  boardSteer(bot, { x: 60, y: 3, z: 0 }, dt);
  assert.deepEqual(lanes, [3, 19]);
  assert.deepEqual([bot.over, bot.lz], [true, 5]);
  assert.equal(bot.a.cmd.pitch, 0.5 - 0.12, 'climbing at the steepest');
});

// The glacier itself: a race of one a side, the first rider steered.
function glacier() {
  const m = new Match(null, { mode: 'watch', size: 1, world: 'white', seed: 3 });
  m.state = 'play';
  const a = m.actors[0];
  m.actors[1].brain = null;
  return { m, a, bot: steeredBot(a), course: m.world.course };
}

test('on the glacier a rider takes the free lane nearest its target\'s side of the course', () => {
  const { a, bot, course } = glacier();
  const x = 100;
  for (const side of [-1, 1]) {
    const tz = course.cz(x) + side * 120;
    a.pos.x = x;
    a.pos.z = course.cz(x);
    a.pos.y = course.H(x, a.pos.z) + course.HOVER;
    bot.laneT = 0;
    boardSteer(bot, { x: x + 40, y: a.pos.y, z: tz }, dt);
    assert.ok(bot.over === false && Math.abs(bot.lz - tz) < 30, `side ${side}: lane ${bot.lz}, target ${tz}`);
    assert.equal(Math.sign(-Math.cos(a.cmd.yaw)), side, 'and heads for it');
  }
});

test('on the glacier a rider whose straight line runs into a prop steers round it without a crash', () => {
  const { m, a, bot, course } = glacier();
  // x 580 on the middle lane of seed 3: blocked within 0.4 s straight ahead.
  const x = 580;
  const z = course.lane(x, 0);
  a.pos.x = x;
  a.pos.z = z;
  a.pos.y = course.H(x, z) + course.HOVER;
  a.yaw = a.cmd.yaw = course.YAW;
  a.bs = 30;
  assert.equal(blockedAt(bot, course, 0), 0.4);
  bot.goal = { x: x + 2000, y: a.pos.y, z };
  const hits = [];
  const damage = m.damage.bind(m);
  m.damage = (...args) => {
    if (args[0] === a) hits.push(args[3]);
    return damage(...args);
  };
  run(m, 180);
  assert.deepEqual(hits, []);
  assert.ok(a.pos.x > x + 60, `down the course to ${a.pos.x}`);
});
