import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';

const tick = 1 / 60;
const player = { name: 'P', role: 'fighter', look: {} };

// A 3 v 3 with everyone far off but the attacker, at the origin facing −z
// with the given weapons in hand. `human` seats the player as attacker.
function duel(weapons, { human = true, diff = 'medium' } = {}) {
  const m = arena({ size: 3, diff, ...(human ? { player } : {}) });
  for (const a of m.actors) put(a, 200, 200);
  const a = put(human ? m.human : m.teams[0][0], 0, 0);
  a.weapons = weapons;
  a.wi = 0;
  return { m, a, foe: m.teams[1][0], game: m.game };
}

const held = (a) => {
  a.cmd.atk = true;
  return a.cmd;
};

const sounds = (game) => game.of('play').map((e) => e[1]);

test('attack cool-downs: a bot waits its weapon cool-down over its cadence, a human the cool-down itself', () => {
  // Ticks from one attack to the next while the button stays held.
  const cases = [
    ['human gun .22 s', ['gun'], true, 'easy', 14],
    ['easy bot gun .22 / .55 = .4 s', ['gun'], false, 'easy', 24],
    ['medium bot gun .22 / .8 = .275 s', ['gun'], false, 'medium', 17],
    ['hard bot gun .22 s', ['gun'], false, 'hard', 14],
    ['easy bot dynamite 2.4 / .55 s', ['dynamite'], false, 'easy', 262],
    ['human pod .17 s, whatever is in hand', ['bow'], true, 'easy', 11],
  ];
  for (const [name, weapons, human, diff, ticks] of cases) {
    const { m, a } = duel(weapons, { human, diff });
    a.pod = name.includes('pod');
    const at = [];
    for (let k = 0; k < 2 * ticks + 2 && at.length < 2; k++) {
      held(a);
      m.update(tick);
      if (a.atkAnim === 1) at.push(k);
    }
    assert.equal(at[1] - at[0], ticks, name);
  }
});

test('nothing goes off with the shield in hand, the button up, the cool-down running or a shield holding its barrier', () => {
  const cases = [
    ['shield in hand', (a) => { a.weapons = ['shield']; }],
    ['button up', (a) => { a.cmd.atk = false; }],
    ['cool-down running', (a) => { a.cds.atk = 0.1; }],
    ['shield role holding its barrier', (a) => { a.roleId = 'shield'; a.cmd.rmb = true; }],
  ];
  for (const [name, setup] of cases) {
    const { m, a, game } = duel(['gun']);
    held(a);
    setup(a);
    m.attack(a, a.cmd);
    assert.equal(m.projs.length, 0, name);
    assert.equal(a.atkAnim, 0, name);
    assert.deepEqual(sounds(game), [], name);
  }
});

test('knives stab an enemy in reach (.34 s) and are thrown when nobody is (.8 s)', () => {
  for (const [name, z, stab] of [['in reach', -2, true], ['out of reach', -6, false]]) {
    const { m, a, foe, game } = duel(['knives']);
    put(foe, 0, z);
    m.attack(a, held(a));
    assert.equal(a.atkAnim, 1, name);
    assert.equal(a.cds.atk, stab ? 0.34 : 0.8, name);
    assert.equal(foe.life, foe.maxLife - (stab ? 12 : 0), name);
    assert.equal(m.projs.length, stab ? 0 : 1, name);
    assert.deepEqual(sounds(game), stab ? ['hit', 'swing'] : ['throw'], name);
    if (!stab) assert.equal(m.projs[0].dmg, 15, name);
  }
});

test('shots carry their weapon: lives doubled on a dragon, the rope on a human archer who carries one', () => {
  const cases = [
    ['knife throw', ['knives'], 'foot', true, { life: 0.9, dmg: 15, g: 6, chip: 8 }],
    ['knife throw on a dragon', ['knives'], 'dragon', true, { life: 1.8 }],
    ['gun', ['gun'], 'foot', true, { life: 70 / 130, dmg: 6, speed: 130, chip: 4 }],
    ['gun on a dragon', ['gun'], 'dragon', true, { life: (70 / 130) * 2 }],
    ['human archer with a rope', ['bow', 'rope'], 'foot', true, { life: 2.2, dmg: 34, rope: true, chip: 14 }],
    ['human archer without', ['bow'], 'foot', true, { rope: false }],
    ['bot archer with a rope', ['bow', 'rope'], 'foot', false, { rope: false }],
    ['dynamite, its life fixed', ['dynamite'], 'dragon', true, { life: 1.5, aoe: 5.5, terrain: true, big: true }],
  ];
  for (const [name, weapons, mode, human, want] of cases) {
    const { m, a } = duel(weapons, { human, diff: 'hard' });
    a.mode = mode;
    m.attack(a, held(a));
    const p = m.projs[0];
    for (const [key, value] of Object.entries(want)) assert.equal(p[key], value, `${name}: ${key}`);
  }
});

test('armguards knock a hit target away; the punch does not; both swing even at nobody', () => {
  const cases = [['armguards', 20, 0.5, true], ['punch', 11, 0.42, false]];
  for (const [w, dmg, cd, knocks] of cases) {
    const { m, a, foe, game } = duel([w]);
    put(foe, 0, -2);
    m.attack(a, held(a));
    assert.equal(foe.life, foe.maxLife - dmg, w);
    assert.equal(a.cds.atk, cd, w);
    assert.deepEqual([foe.vel.x, foe.vel.y, foe.vel.z], knocks ? [0, 2.5, -5] : [0, 0, 0], w);
    assert.equal(foe.stagger, knocks ? 0.25 : 0, w);
    put(foe, 0, -9);
    a.cds.atk = 0;
    m.attack(a, held(a));
    assert.deepEqual(sounds(game), ['swing', 'hit', 'swing'], w);
  }
});

test('the stun slows what it hits for 1.4 s; a miss draws its line the full 16 m', () => {
  const { m, a, foe, game } = duel(['stun']);
  put(foe, 0, -10);
  aimAt(a, foe);
  m.attack(a, held(a));
  assert.equal(foe.life, foe.maxLife - 5);
  assert.equal(foe.fxs.slow, 1.4);
  assert.equal(foe.speed(), foe.role.speed * 0.4);
  assert.equal(a.cds.atk, 0.9);
  assert.deepEqual(game.of('line').at(-1).slice(1), [0, a.chestY, 0, 0, foe.chestY, -10, '#8fd0ff', 0.25]);
  put(foe, 0, -30);
  a.cds.atk = 0;
  m.attack(a, held(a));
  const miss = game.of('line').at(-1);
  assert.equal(miss[6], -16);
  assert.equal(miss[8], 0.15);
});

test('the rope lassoes an enemy toward its thrower', () => {
  const { m, a, foe, game } = duel(['rope'], { human: false });
  put(foe, 0, -12);
  aimAt(a, foe);
  m.attack(a, held(a));
  assert.equal(foe.life, foe.maxLife - 6);
  assert.ok(Math.abs(foe.vel.z - 17) < 1e-9 && Math.abs(foe.vel.x) < 1e-9, `pulled at ${foe.vel.z}`);
  assert.equal(foe.vel.y, 5);
  assert.equal(foe.stagger, 0.6);
  assert.ok(Math.abs(a.cds.atk - 2.2 / 0.8) < 1e-12, 'a medium bot waits 2.2 / .8 s');
  assert.deepEqual(game.of('line').at(-1).slice(7), ['#b08a52', 0.4]);
});

test('with nobody to lasso, a human grapples to a ledge farther than 3 m and a bot only waits', () => {
  const cases = [
    ['human, wall 15 m ahead', true, 15, true, 2.2],
    ['human, wall 2 m ahead', true, 2, false, 0.5],
    ['human, nothing within 30 m', true, 0, false, 0.5],
    ['bot, wall 15 m ahead', false, 15, false, 0.6],
  ];
  for (const [name, human, wallAt, pulls, cd] of cases) {
    const { m, a, game } = duel(['rope'], { human, diff: 'hard' });
    if (wallAt) m.world.addBox({ x: 0, z: -wallAt - 1, hx: 6, hz: 1, top: 8, thick: 8, nomesh: true });
    m.attack(a, held(a));
    assert.ok(Math.abs(a.cds.atk - cd) < 1e-12, `${name}: cool-down ${a.cds.atk}`);
    if (!pulls) {
      assert.equal(a.grapple, null, name);
      continue;
    }
    const g = a.grapple;
    assert.equal(g.t, 1.8, name);
    assert.ok(Math.abs(g.z - (-15 + 0.6)) < 0.2, `${name}: .6 short of the wall, at ${g.z}`);
    assert.deepEqual(game.of('line').at(-1).slice(7), ['#b08a52', 0.5], name);
    // The pull itself is the walker's: it carries the thrower to the ledge.
    a.cmd.atk = false;
    for (let k = 0; k < 60 && a.grapple; k++) m.update(tick);
    assert.ok(a.pos.z < -12, `${name}: pulled to ${a.pos.z}`);
  }
});
