import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from './Match.js';
import { registerMatchWorlds, player } from './matchFixture.js';
import { botLook, botWeapons } from './seating.js';
import { matchRng } from './seededRng.js';
import { duelWeaponChoices } from './tables/duelWeaponChoices.js';

registerMatchWorlds();

const make = (cfg) => new Match(null, { world: 'match-flat', seed: 11, ...cfg });
const roles = (m, team) => m.teams[team].map((a) => a.roleId);
const names = (m, team) => m.teams[team].map((a) => a.name);

test('seating tables by mode', () => {
  const cases = [
    ['custom 3 v 3, human architect', { mode: 'custom', size: 3, player: player('Ann', 'architect') },
      [['architect', 'captain', 'thief'], ['captain', 'architect', 'thief']], [['Ann', 'Bot 1', 'Bot 2'], ['Bot 3', 'Bot 4', 'Bot 5']]],
    ['quick with a human fighter', { mode: 'quick', player: player('Ann', 'fighter') },
      [['fighter', 'captain', 'architect', 'thief', 'shield'], ['captain', 'architect', 'thief', 'shield', 'fighter']], null],
    ['watch 2 v 2', { mode: 'watch', size: 2, player: null },
      [['captain', 'architect'], ['captain', 'architect']], [['Bot 1', 'Bot 2'], ['Bot 3', 'Bot 4']]],
    ['networked 1 v 1 custom with two humans on team 0', { mode: 'custom', size: 1, players: [{ ...player('A', 'thief'), team: 0 }, { ...player('B', 'shield'), team: 0 }] },
      [['thief', 'shield'], ['captain']], [['A', 'B'], ['Bot 1']]],
  ];
  for (const [what, cfg, wantRoles, wantNames] of cases) {
    const m = make(cfg);
    assert.deepEqual([roles(m, 0), roles(m, 1)], wantRoles, what);
    if (wantNames) assert.deepEqual([names(m, 0), names(m, 1)], wantNames, what);
    assert.deepEqual(m.actors, [...m.teams[0], ...m.teams[1]], `${what}: team 0 first`);
    for (const a of m.actors) assert.deepEqual(a.weapons, { captain: ['knives'], architect: ['knives', 'dynamite', 'rope'], thief: ['stun'], shield: ['punch'], fighter: ['armguards', 'knives'] }[a.roleId]);
  }
  const q = make({ mode: 'quick', player: player('Ann', 'fighter') });
  assert.equal(q.human.name, 'Ann');
  assert.equal(q.gems[0].holder.name, 'Bot 1', 'a human fighter leaves the Artifact to the bot captain');
  const two = make({ mode: 'custom', size: 2, player: player('Ann', 'thief') });
  assert.equal(two.gems[0].holder.roleId, 'captain');
  assert.equal(two.gems[0].holder.human, false);
  const net = make({ mode: 'custom', size: 1, local: 1, players: [{ ...player('A', 'thief'), team: 0 }, { ...player('B', 'captain'), team: 1 }] });
  assert.equal(net.human.name, 'B');
  assert.equal(net.viewTeam, 1);
  assert.deepEqual(net.players.map((a) => a.name), ['A', 'B']);
  assert.equal(net.gems[0].holder.name, 'A', 'no captain: the first actor');
});

test('bot names and looks draw in seat order, team 0 first', () => {
  const m = make({ mode: 'watch', size: 3, player: null });
  const r = matchRng(11);
  for (const a of m.actors) {
    const want = botLook(r);
    for (const k of Object.keys(want)) assert.equal(a.look[k], want[k], `${a.name} ${k}`);
    assert.equal(a.look.c1, m.colors[a.team].c1);
    assert.equal(a.look.c2, m.colors[a.team].c2);
    // The seat's bot controller draws its four starting timers and side
    // before the next seat's look.
    for (let k = 0; k < 4; k++) r();
  }
  const human = make({ mode: 'quick', player: player('Ann', 'thief', { look: { body: 'woman', cut: 'g_ruby' } }) });
  assert.equal(human.human.look.body, 'woman');
  assert.equal(human.human.look.c1, human.colors[0].c1, 'the team colours dress a human too');
});

test('duel: one a side, a drawn role and three drawn weapons for the bot', () => {
  const m = make({ mode: 'duel', size: 5, player: player('Ann', 'thief', { duelWeapons: ['bow', 'rope', 'gun'] }) });
  assert.equal(m.actors.length, 2);
  assert.deepEqual(m.human.weapons, ['bow', 'rope', 'gun']);
  assert.equal(m.human.roleId, 'thief');
  const r = matchRng(11);
  const role = r.pick(['captain', 'architect', 'thief', 'shield', 'fighter']);
  botLook(r);
  const bot = m.teams[1][0];
  assert.equal(bot.roleId, role);
  assert.deepEqual(bot.weapons, botWeapons(r));
  assert.equal(new Set(bot.weapons).size, 3);
  assert.ok(!bot.weapons.includes('shield'));
  for (const w of bot.weapons) assert.ok(duelWeaponChoices.includes(w));
  assert.equal(m.gems[1].holder, bot);
  // Seats of a one-actor team stand on the start itself.
  assert.deepEqual([bot.pos.x, bot.pos.z], [40, 0]);
});

test('empty and tutorial: one seat, the three dummies, the carriers hold', () => {
  for (const mode of ['empty', 'tutorial']) {
    const m = make({ mode, size: 5, player: player('Ann', 'architect') });
    assert.deepEqual(names(m, 0), ['Ann', 'Ally Carrier'], mode);
    assert.deepEqual(names(m, 1), ['Target Dummy', 'Enemy Carrier'], mode);
    const [ally, target, enemy] = m.actors.slice(1);
    assert.deepEqual([ally.pos.x, ally.pos.z, target.pos.x, target.pos.z, enemy.pos.x, enemy.pos.z], [-40, 4, 10, -6, 40, 0]);
    for (const d of [ally, target, enemy]) {
      assert.equal(d.idle, true);
      assert.equal(d.brain, null);
      assert.equal(d.seat, 9);
      assert.deepEqual(d.weapons, ['knives']);
      assert.equal(d.diff.id, 'easy');
      assert.equal(d.yaw, m.world.starts[d.team].yaw);
    }
    assert.ok(ally.carrierDummy && enemy.carrierDummy && target.dummyIdle);
    assert.deepEqual(m.gems.map((g) => g.holder.name), ['Ally Carrier', 'Enemy Carrier']);
  }
});

test('unknown ids in a configuration play as defaults, alike on every build', () => {
  const odd = { mode: 'warp', size: 9, diff: 'insane', world: 'atlantis', player: player('Ann', 'wizard', { duelWeapons: ['laser', 'bow', 'bow'] }) };
  const a = new Match(null, { ...odd, seed: 4 });
  const b = new Match(null, { ...odd, seed: 4 });
  assert.equal(a.mode, 'quick');
  assert.equal(a.teams[0].length, 5, 'a size out of 1..5 plays 5');
  assert.equal(a.human.roleId, 'captain');
  assert.equal(a.actors[0].diff.id, 'medium');
  assert.equal(a.world.id, 'white');
  assert.deepEqual(a.actors.map((x) => [x.name, x.roleId, x.pos.x, x.pos.z]), b.actors.map((x) => [x.name, x.roleId, x.pos.x, x.pos.z]));
  for (const size of [0, -1, 'x', 2.5, null]) assert.ok(new Match(null, { mode: 'watch', size, world: 'match-flat', seed: 1 }).teams[1].length >= 1);
  assert.equal(new Match(null, { mode: 'watch', size: 2.5, world: 'match-flat', seed: 1 }).teams[1].length, 2);
  const duel = new Match(null, { mode: 'duel', world: 'match-flat', seed: 2, player: player('Ann', 'thief', { duelWeapons: ['laser', 'bow', 'bow'] }) });
  assert.deepEqual(duel.human.weapons, ['bow', 'knives', 'rope'], 'unknown and repeated picks are topped up in picker order');
});
