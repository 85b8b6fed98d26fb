import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../../match/combat/combatFixture.js';

const dt = 1 / 60;

// A 3 v 3 where team 0's architect, at the origin and attacking, has team
// 1's architect `d` m along +x as its chosen foe and the power-ups `pu` in
// its slots; skills off, slots due for a look.
function stage(pu, d) {
  const m = arena({ bots: true, size: 3, diff: 'hard' });
  m.actors.forEach((a, i) => put(a, 200 + 10 * i, 200));
  const a = put(m.teams[0][1], 0, 0);
  const foe = put(m.teams[1][1], d, 0);
  a.pu = [...pu];
  const bot = a.brain;
  Object.assign(bot, { foe, react: 0, skillOk: false, puT: 0, intent: 'attack' });
  return { m, a, foe, bot };
}

test('power-up use: the first slot whose rule holds, aimed at the foe when it needs a target', () => {
  // [what, slots, distance, setup, slot used or −1]
  const cases = [
    ['never Light or Morph', ['light', 'morph', null], 10, null, -1],
    ['Speed while chasing', ['speed'], 40, ({ bot }) => { bot.intent = 'chase'; }, 0],
    ['no Speed attacking a carrier close by', ['speed'], 40, ({ bot, m }) => { bot.goalActor = put(m.teams[1][0], 20, 0); }, -1],
    ['Speed for a goal actor beyond 35 m', ['speed'], 40, ({ bot, m }) => { bot.goalActor = put(m.teams[1][0], 36, 0); }, 0],
    ['Shield once hurt', ['shield'], 40, ({ bot, foe }) => bot.hurt(foe), 0],
    ['no second Shield over a running one', ['shield'], 40, ({ bot, foe, a }) => { bot.hurt(foe); a.shieldN = 1; }, -1],
    ['Flight unless flying for good', ['flight'], 40, null, 0],
    ['Freeze on a foe within 14 m', ['freeze'], 12, null, 0],
    ['no Freeze on a foe of no importance 20 m off', ['freeze'], 20, null, -1],
    ['Freeze on a carrier 20 m off', ['freeze'], 20, ({ m, foe }) => { m.gems[1].holder = foe; }, 0],
    ['no Green Blast beyond 26 m', ['blast'], 27, null, -1],
    ['the first slot that suits', ['blast', 'light', 'lightning'], 4, null, 2],
    ['Invisibility attacking within 30 m', ['invis'], 25, null, 0],
    ['Team Freeze attacking near their carrier', ['teamfreeze'], 40, ({ m }) => { put(m.teams[1][0], 10, 5); }, 0],
  ];
  for (const [what, pu, d, setup, want] of cases) {
    const s = stage(pu, d);
    setup?.(s);
    s.bot.fight(dt);
    const { a, foe, m } = s;
    assert.equal(a.cmd.use, want, what);
    if (want < 0) {
      assert.equal(s.bot.puT, 0.4, `${what}: looked at again in .4 s`);
      continue;
    }
    assert.ok(s.bot.puT >= 1.5 && s.bot.puT < 2.5, `${what}: resting after a use`);
    assert.equal(m.usePowerup(a, want), true, `${what}: the use goes through`);
    if (pu[want] === 'freeze') assert.ok(foe.has('frozen'), `${what}: aimed at the foe`);
  }
});

test('the Artifact King is thrown at the enemy carrier in sight, not at the foe', () => {
  const { m, a } = stage(['king'], 10);
  const carrier = put(m.teams[1][0], 0, -30);
  a.brain.fight(dt);
  assert.equal(a.cmd.use, 0);
  assert.deepEqual([a.cmd.aim.x, a.cmd.aim.y, a.cmd.aim.z], [carrier.pos.x, carrier.chestY, carrier.pos.z]);
  assert.equal(m.usePowerup(a, 0), true);
  assert.equal(m.winner, 0);
});

test('power-ups wait out the reaction delay like the weapons', () => {
  const { a, bot } = stage(['freeze'], 10);
  bot.react = 0.2;
  bot.fight(dt);
  assert.equal(a.cmd.use, -1);
});
