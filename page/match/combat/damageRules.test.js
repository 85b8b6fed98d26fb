import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from './combatFixture.js';
import { mechTable } from '../tables/mechTable.js';

// Two bots of team 0 (a, a2) against two of team 1 (b, b2); b stands at the
// origin facing −z, a 5 m in front of it.
function duel(cfg) {
  const m = arena(cfg);
  const [a, a2] = m.teams[0];
  const [b, b2] = m.teams[1];
  put(b, 0, 0, 0);
  put(a, 0, -5, Math.PI);
  put(a2, 30, 0);
  put(b2, -30, 0);
  return { m, game: m.game, a, a2, b, b2 };
}

const near = (x, y) => Math.abs(x - y) < 1e-9;

test('damage: multipliers and the frontal barrier', () => {
  const rows = [
    { name: 'plain hit', amount: 20, dealt: 20 },
    { name: 'marked', fx: ['mark'], amount: 20, dealt: 24 },
    { name: 'marked and warded', fx: ['mark', 'ward'], amount: 20, dealt: 12 },
    { name: 'shield weapon guard from the front', barrier: 0.75, amount: 20, dealt: 5 },
    { name: 'punch guard from the front', barrier: 0.35, amount: 20, dealt: 13 },
    { name: 'full barrier from the front', barrier: 1, amount: 20, dealt: 0, sound: 'block' },
    { name: 'full barrier from behind', barrier: 1, from: [0, 5], amount: 20, dealt: 20 },
    { name: 'full barrier, hit from beside (cosine 0)', barrier: 1, from: [5, 0], amount: 20, dealt: 20 },
    { name: 'full barrier, frontal point overrides a source behind', barrier: 1, at: [0, 5], from: [0, -3], amount: 20, dealt: 0 },
    { name: 'burning passes the barrier', barrier: 1, kind: 'burn', amount: 3, dealt: 3 },
    { name: 'a hazard passes the barrier', barrier: 1, kind: 'world', amount: 30, dealt: 30 },
  ];
  for (const r of rows) {
    const { m, game, a, b } = duel();
    for (const f of r.fx ?? []) b.add(f, 5);
    b.barrier = r.barrier ?? 0;
    if (r.at) put(a, r.at[0], r.at[1]);
    const dealt = m.damage(b, r.amount, a, r.kind, false, ...(r.from ?? []));
    assert.ok(near(dealt, r.dealt), `${r.name}: dealt ${dealt}`);
    assert.ok(near(b.life, b.maxLife - r.dealt), r.name);
    if (r.sound) assert.ok(game.of('play').some((p) => p[1] === r.sound), r.name);
    const blue = game.of('puff').filter((p) => p[4] === '#4aa8ff');
    const frontal = r.barrier && !r.kind && r.dealt < r.amount;
    assert.equal(blue.length, frontal ? 1 : 0, `${r.name}: blue puff`);
    if (frontal) assert.ok(near(blue[0][3], -0.8) && blue[0][2] === b.chestY, `${r.name}: the puff shows in front of the chest`);
  }
});

test('damage: refusals deal nothing', () => {
  const rows = [
    ['a teammate', ({ a, a2 }) => [a2, 10, a]],
    ['itself', ({ b }) => [b, 10, b]],
    ['a dead target', ({ a, b }) => ((b.alive = false), [b, 10, a])],
    ['zero', ({ a, b }) => [b, 0, a]],
    ['negative', ({ a, b }) => [b, -5, a]],
    ['not a number', ({ a, b }) => [b, NaN, a]],
    ['outside play', ({ m, a, b }) => ((m.state = 'count'), [b, 10, a])],
  ];
  for (const [name, make] of rows) {
    const s = duel();
    const [target, amount, source] = make(s);
    const life = target.life;
    assert.equal(s.m.damage(target, amount, source), 0, name);
    assert.equal(target.life, life, name);
    assert.equal(target.tagT, 0, name);
  }
});

test('damage: a hit lowers life, tags the target, tells its brain, and strikes it out at 0', () => {
  const { m, game, a, b } = duel();
  const told = [];
  b.brain = { hurt: (by) => told.push(by) };
  assert.equal(m.damage(b, 30, a), 30);
  assert.deepEqual([b.life, b.tagT, b.lastHitBy, told], [b.maxLife - 30, 1.8, a, [a]]);
  assert.deepEqual(game.of('puff').at(-1).slice(4, 6), ['#ff4040', 5]);
  assert.equal(game.of('play').at(-1)[1], 'hit');
  const puffs = game.of('puff').length;
  m.damage(b, 1, a, undefined, true);
  assert.equal(game.of('puff').length, puffs, 'a quiet hit shows nothing');
  m.damage(b, 500, a);
  assert.equal(b.alive, false);
  assert.equal(b.life, 0);
  assert.equal(game.of('feed').at(-1)[1], 'BOT 1 strikes out BOT 3!');
});

test('damage: with no source the feed names the cause, and the brain is not told', () => {
  const { m, game, b } = duel();
  const told = [];
  b.brain = { hurt: (by) => told.push(by) };
  m.damage(b, 999, null, 'world', false, undefined, undefined, 'THE FIRE');
  assert.equal(b.alive, false);
  assert.deepEqual(told, []);
  assert.equal(b.lastHitBy, null);
  assert.equal(game.of('feed').at(-1)[1], 'THE FIRE strikes out BOT 3!');
});

test('damage: the local human feels the hit', () => {
  const m = arena({ player: { name: 'Ann', role: 'captain', look: { body: 'man' } } });
  const felt = [];
  m.game.hud.hurt = (n) => felt.push(n);
  const me = m.human;
  const foe = m.teams[1][0];
  m.damage(me, 12, foe);
  m.damage(foe, 7, me);
  assert.deepEqual(felt, [12]);
});

test('damage: a shield charge absorbs any hit with a source, but not burning or hazards', () => {
  const { m, game, a, b } = duel();
  b.shieldN = 2;
  b.add('bubble', 10);
  assert.equal(m.damage(b, 40, a), 0);
  assert.deepEqual([b.shieldN, b.has('bubble')], [1, true]);
  assert.equal(m.damage(b, 5, a), 0);
  assert.deepEqual([b.shieldN, b.fxs.bubble, b.life], [0, 0, b.maxLife], 'the last charge ends the bubble');
  assert.deepEqual(game.of('ring').at(-1).slice(4), ['#9fc4e8', 1.6]);
  assert.equal(game.of('play').filter((p) => p[1] === 'block').length, 2);
  b.shieldN = 1;
  assert.equal(m.damage(b, 10, null, 'world'), 10);
  assert.equal(m.damage(b, 3, a, 'burn', true), 3);
  assert.equal(m.damage(b, 4, null), 4, 'a hit with no source is not absorbed');
  assert.equal(b.shieldN, 1);
});

test('damage: a mech takes hits on its hull; its wreck ejects the pilot with wings and no overflow', () => {
  const { m, game, a, b } = duel();
  b.setMech(mechTable[0]);
  assert.equal(m.damage(b, 400, a), 400);
  assert.deepEqual([b.hull, b.life, b.tagT], [40, b.maxLife, 1.8]);
  assert.equal(game.of('play').at(-1)[1], 'clang');
  assert.equal(m.damage(b, 100, a), 100);
  assert.equal(b.mech, null);
  assert.equal(b.hull, 0);
  assert.equal(b.life, b.maxLife, 'the overflow never reaches the pilot');
  assert.ok(b.alive);
  assert.ok(near(b.fxs.wings, 3.5));
  assert.equal(b.vel.y, 8);
  assert.deepEqual(game.of('feed').at(-1).slice(1), ["BOT 3's Mech 1 is destroyed by BOT 1!", 'good']);
  assert.ok(game.of('puff').some((p) => p[4] === '#ff8a2a' && p[5] === 40));

  const { m: m2, game: g2, a: a2 } = duel();
  a2.setMech(mechTable[1]);
  m2.damage(a2, 9999, null, 'world');
  assert.deepEqual(g2.of('feed').at(-1).slice(1), ["BOT 1's Mech 2 is destroyed!", '']);
});

test('heal: living actors only, never above the maximum', () => {
  const { m, game, b } = duel();
  b.life = 50;
  m.heal(b, 20);
  assert.equal(b.life, 70);
  m.heal(b, 1000);
  assert.equal(b.life, b.maxLife);
  assert.equal(game.of('puff').at(-1)[4], '#7dff6b');
  b.life = 10;
  m.heal(b, NaN);
  assert.equal(b.life, 10);
  b.alive = false;
  m.heal(b, 20);
  assert.equal(b.life, 10);
});
