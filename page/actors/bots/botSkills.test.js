import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../../match/combat/combatFixture.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';

registerTestWorlds();

const dt = 1 / 60;

// A 5 v 5 where only the bot of `role` on team 0 thinks, at the origin,
// with team 1's architect `d` m along +x as its chosen foe, its reaction
// over and skills allowed; everyone else far off and still.
function stage(role, d, { world } = {}) {
  const m = arena({ bots: true, size: 5, diff: 'hard', ...(world ? { world } : {}) });
  m.actors.forEach((a, i) => put(a, 200 + 10 * i, 200));
  const a = put(m.teams[0].find((b) => b.roleId === role), 0, 0);
  const foe = put(m.teams[1][1], d, 0);
  for (const b of m.actors) if (b !== a) b.brain = null;
  const bot = a.brain;
  Object.assign(bot, { replan: 1e9, foe, react: 0, skillOk: true, skT: 0, puT: 9 });
  return { m, a, foe, bot };
}

const keys = (cmd) => ['q', 'rmbP'].filter((k) => cmd[k]);

test('role skills go off on their conditions, and only when allowed and rested', () => {
  // [what, role, distance, setup, keys pressed]
  const cases = [
    ['captain: Rally when below half life', 'captain', 30, ({ a }) => { a.life = 50; }, ['rmbP']],
    ['captain: Mark a foe in sight', 'captain', 30, null, ['q']],
    ['captain: no Mark on one marked already', 'captain', 30, ({ foe }) => foe.add('mark', 5), []],
    ['captain: no Mark beyond 45 m', 'captain', 46, null, []],
    ['fighter: Throw within 2.8 m and the body', 'fighter', 3, null, ['q']],
    ['fighter: Charge at 8 m over flat ground', 'fighter', 8, ({ a }) => { a.grounded = true; }, ['rmbP']],
    ['fighter: no Charge while airborne', 'fighter', 8, null, []],
    // With its pull ready a thief looks for power-ups to pull first.
    ['thief: Pickpocket a foe carrying a power-up', 'thief', 3, ({ a, foe }) => { a.cds.q = 5; foe.pu[1] = 'jump'; }, ['rmbP']],
    ['thief: nothing to pick', 'thief', 3, ({ a }) => { a.cds.q = 5; }, []],
    ['shield: Potion for a hurt teammate', 'shield', 30, ({ m }) => { put(m.teams[0][0], 5, 5).life = 40; }, ['q']],
    ['architect: Build when hurt from afar, on the floor', 'architect', 20, ({ a, bot }) => { a.grounded = true; a.ground = a.m.world.floor; bot.threatT = 2.5; }, ['rmbP']],
    ['architect: no Build once the hit is a second old', 'architect', 20, ({ a, bot }) => { a.grounded = true; a.ground = a.m.world.floor; bot.threatT = 1.9; }, []],
    ['skills not allowed this decision', 'captain', 30, ({ bot }) => { bot.skillOk = false; }, []],
    ['a skill used a moment ago', 'captain', 30, ({ bot }) => { bot.skT = 0.5; }, []],
  ];
  for (const [what, role, d, setup, want] of cases) {
    const s = stage(role, d);
    setup?.(s);
    s.bot.fight(dt);
    assert.deepEqual(keys(s.a.cmd), want, what);
    if (want.length) assert.equal(s.bot.skT, 1.2, `${what}: the pause after`);
  }
});

test('a fighter does not charge where the ground falls away along the line', () => {
  const { a, foe, bot } = stage('fighter', 8, { world: 'test-flat' });
  // On the plinth (top 3, half size 8), the foe beyond its east edge.
  put(a, 2, 0, 0, 3);
  put(foe, 10, 0, 0, 3);
  a.grounded = true;
  bot.fight(dt);
  assert.deepEqual(keys(a.cmd), []);
});

test('an architect demolishes breakable ground under a foe, aiming just below its feet', () => {
  const { m, a, foe, bot } = stage('architect', 10);
  const crate = m.world.addBox({ x: 10, z: 0, hx: 1.5, hz: 1.5, top: 1, thick: 1, kind: 'crate', destructible: true, nomesh: true });
  put(foe, crate.x, crate.z, 0, crate.top);
  foe.grounded = true;
  foe.ground = crate;
  bot.fight(dt);
  assert.deepEqual(keys(a.cmd), ['q']);
  assert.deepEqual([a.cmd.aim.x, a.cmd.aim.y, a.cmd.aim.z], [crate.x, crate.top - 0.2, crate.z]);
});

test('the shield\'s barrier is held 1.6 s across ticks, the attack let go, then rests 3 s', () => {
  const { m, a, foe } = stage('shield', 8);
  m.damage(a, 5, foe);
  const raised = [];
  for (let k = 1; k <= 300; k++) {
    if (k === 50) put(foe, 2, 0);
    if (k === 150) put(foe, 8, 0);
    if (k === 200) m.damage(a, 5, foe);
    m.update(dt);
    if (a.barrier === 1) raised.push(k);
    if (k >= 50 && k <= 96) assert.equal(a.cmd.atk, false, `tick ${k}: a punch would drop the barrier`);
  }
  const first = raised.filter((k) => k < 200);
  assert.deepEqual([first[0], first.at(-1), first.length], [1, 96, 96]);
  assert.equal(raised.find((k) => k > 96), 277, 'again only once 4.6 s have passed');
});

test('a barrier held beside an ally is split onto it', () => {
  const { m, a, foe } = stage('shield', 8);
  const ally = put(m.teams[0][0], 3, 0);
  m.damage(a, 5, foe);
  m.update(dt);
  assert.ok(ally.has('ward'));
  m.update(dt);
  assert.deepEqual([a.cmd.rmb, a.barrier], [true, 0.5], 'still held once split, at half');
});
