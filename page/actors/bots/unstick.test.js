import assert from 'node:assert/strict';
import { test } from 'node:test';
import { arena, put } from '../../match/combat/combatFixture.js';
import { steeredBot } from './steerFixture.js';
import { unstick } from './unstick.js';

const dt = 1 / 60;
const check = 90; // ticks in one 1.5 s stuck check

// A bot in a real match that wants to move every tick and never does,
// sampled where it stands by an earlier check.
function heldBot(setup) {
  const m = arena();
  const a = m.teams[0][1];
  put(a, 30, 5);
  a.grounded = true;
  setup?.(a);
  const bot = steeredBot(a, { sx: 30, sy: 0, sz: 5 });
  return { m, a, bot };
}

function hold(bot, checks) {
  for (let k = 0; k < checks * check; k++) {
    bot.want = true;
    unstick(bot, dt);
  }
}

test('six stuck checks in a row move the bot to a respawn point worked out from where it stands; five do not', () => {
  const { m, a, bot } = heldBot();
  // A strike-out point left on a living body from an earlier life.
  a.outAt = { x: -38, y: 0, z: 0 };
  const side = bot.side;
  bot.path.push(m.world.floor);
  bot.devT = 0.5;
  hold(bot, 1);
  assert.deepEqual([bot.stuckN, bot.side, bot.path.length, bot.devT, a.cmd.jump], [1, -side, 0, 0, true]);
  hold(bot, 4);
  assert.equal(bot.stuckN, 5);
  assert.deepEqual([a.pos.x, a.pos.z], [30, 5], 'five checks leave it where it is');
  const expected = m.respawnPos({ ...a, outAt: null });
  assert.ok(expected.x > -20, 'from here the match regenerates it well ahead of its start');
  hold(bot, 1);
  assert.equal(bot.stuckN, 0);
  assert.deepEqual([a.pos.x, a.pos.y, a.pos.z], [expected.x, expected.y + 0.1, expected.z]);
  assert.deepEqual([a.vel.x, a.vel.y, a.vel.z], [0, 0, 0]);
  assert.equal(a.outAt, null);
});

test('progress, no wish to move, a hold on the body or a mount that never stops is never stuck', () => {
  const cases = [
    ['moved 1 m since the last check', (a, bot) => { bot.sx = 29; }],
    ['frozen', (a) => a.add('frozen', 99)],
    ['rooted', (a) => a.add('root', 99)],
    ['on a board', (a) => { a.mode = 'board'; }],
    ['on a dragon', (a) => { a.mode = 'dragon'; }],
  ];
  for (const [name, setup] of cases) {
    const { a, bot } = heldBot();
    setup(a, bot);
    hold(bot, 1);
    assert.equal(bot.stuckN, 0, name);
  }
  for (const mode of ['board', 'dragon']) {
    const { bot } = heldBot((a) => { a.mode = mode; });
    hold(bot, 12);
    assert.equal(bot.stuckN, 0, `${mode}: not even after 18 s`);
  }
  const { bot } = heldBot();
  for (let k = 0; k < 7 * check; k++) unstick(bot, dt);
  assert.equal(bot.stuckN, 0, 'a bot that wants nothing waits untroubled');
});
