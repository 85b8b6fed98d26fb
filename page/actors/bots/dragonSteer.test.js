import assert from 'node:assert/strict';
import { test } from 'node:test';
import { asin } from '../../base/detMath.js';
import { angleDiff, yawOf } from '../../base/math.js';
import { matchRng } from '../../match/seededRng.js';
import { dragonSteer } from './dragonSteer.js';
import { run, steerBot, steerMatch } from './steerFixture.js';

// A dragon rider at 30 m facing +x; a ridge 40 m high across its way at `wallX`.
function mount(wallX) {
  const m = steerMatch((w) => {
    w.mode = 'dragon';
    w.killY = -100;
    if (wallX) w.addBox({ x: wallX, z: 0, hx: 2, hz: 12, top: 40, thick: 40, nomesh: true });
  }, matchRng(21));
  const bot = steerBot(m, 0, 30, 0);
  bot.a.yaw = bot.a.cmd.yaw = yawOf(1, 0);
  return { m, bot };
}

test('a dragon rider swerves up and to its side for 0.9 s when something lies on its course', () => {
  for (const [name, wallX, swerves] of [['open sky', 0, false], ['a ridge 26 m ahead', 27, true]]) {
    const { bot } = mount(wallX);
    const target = { x: 200, y: 30, z: 0 };
    dragonSteer(bot, target);
    const cmd = bot.a.cmd;
    assert.equal(bot.devT > 0, swerves, name);
    if (!swerves) {
      assert.ok(Math.abs(angleDiff(cmd.yaw, yawOf(1, 0))) < 1e-12 && cmd.pitch === 0, `${name}: straight at it`);
      continue;
    }
    assert.equal(bot.devT, 0.9);
    assert.equal(bot.dev, bot.side);
    // Aim (1, 0.9, 0.6·side) normalised: turned to the side and climbing.
    assert.ok(Math.abs(angleDiff(cmd.yaw, yawOf(1, 0.6 * bot.side))) < 1e-12, name);
    assert.ok(Math.abs(cmd.pitch - asin(0.9 / Math.hypot(1, 0.9, 0.6))) < 1e-12, name);
  }
});

test('a dragon rider clears a ridge across its way by its detours', () => {
  const { m, bot } = mount(60);
  bot.goal = { x: 300, y: 30, z: 0 };
  let crashes = 0;
  m.world.crash = 10;
  m.damage = () => crashes++;
  run(m, 600);
  assert.equal(crashes, 0);
  assert.ok(bot.a.pos.x > 70, `past the ridge: ${bot.a.pos.x}`);
});

test('a dragon rider speeds up on the long way facing its target, brakes close by, and holds level on its own point', () => {
  const cases = [
    ['far ahead', { x: 150, y: 30, z: 0 }, { mz: 1, sprint: true }],
    ['ahead', { x: 80, y: 30, z: 0 }, { mz: 1, sprint: false }],
    ['far behind', { x: -150, y: 30, z: 0 }, { mz: 0, sprint: false }],
    ['close by', { x: 20, y: 30, z: 0 }, { mz: -1, sprint: false }],
    ['its own point', { x: 0, y: 30, z: 0 }, { mz: -1, sprint: false }],
  ];
  for (const [name, target, want] of cases) {
    const { bot } = mount(0);
    const yaw = bot.a.cmd.yaw;
    dragonSteer(bot, target);
    const cmd = bot.a.cmd;
    assert.deepEqual({ mz: cmd.mz, sprint: cmd.sprint }, want, name);
    assert.ok(Number.isFinite(cmd.pitch) && Number.isFinite(cmd.yaw), name);
    if (name === 'its own point') assert.deepEqual([cmd.pitch, cmd.yaw], [0, yaw], 'keeps its heading, level');
  }
});
