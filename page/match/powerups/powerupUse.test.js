import { test } from 'node:test';
import assert from 'node:assert/strict';
import { aimAt, arena, put } from '../combat/combatFixture.js';
import { powerupTable } from '../tables/powerupTable.js';

const near = (a, b) => Math.abs(a - b) < 1e-9;

// Pia (a human captain, team 0) at the origin aiming at the enemy architect
// 10 m ahead; the enemy captain 5 m beside that target, its thief 6 m
// beside, its shield 12 m away. At strength 2 team 1 holds both Artifacts.
function stand(n, more = {}) {
  const m = arena({ size: 4, player: { name: 'Pia', role: 'captain', look: {} }, ...more });
  m.actors.forEach((a, i) => put(a, 300 + 3 * i, 300));
  const user = put(m.human, 0, 0);
  const [captain, target, thief, shield] = m.teams[1];
  put(target, 0, -10);
  put(captain, 5, -10);
  put(thief, -6, -10);
  put(shield, 12, -10);
  aimAt(user, target);
  if (n === 2) m.gems[0].holder = captain;
  return { m, user, target, captain, thief, shield };
}

// What each kind leaves behind, at strength n.
const kinds = [
  ['speed', ({ user }, n) => assert.equal(user.fxs.speed, 5 * n)],
  ['wings', ({ user }, n) => {
    assert.equal(user.fxs.wings, 10 * n);
    assert.deepEqual([user.vel.y, user.grounded], [7, false], 'lifted off the ground');
  }],
  ['flight', ({ m, user }) => {
    assert.deepEqual([user.flightAll, user.fxs.wings, user.vel.y], [true, Infinity, 7]);
    assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['PIA has flight for the whole game!', 'good']);
  }],
  ['shield', ({ user }, n) => assert.deepEqual([user.shieldN, user.fxs.bubble], [n, 60])],
  ['jump', ({ user }, n) => assert.equal(user.fxs.jump, 15 * n)],
  ['light', ({ user }, n) => assert.equal(user.fxs.light, 40 * n)],
  ['invis', ({ user }, n) => assert.equal(user.fxs.invis, 8 * n)],
  ['toxin', ({ target }, n) => assert.equal(target.fxs.slow, 6 * n)],
  ['freeze', ({ target }, n) => assert.equal(target.fxs.frozen, 3 * n)],
  ['lightning', ({ target, captain, thief, shield }, n) => {
    assert.ok(near(target.life, target.maxLife * (1 - 0.2 * n)), `life ${target.life}`);
    assert.equal(target.fxs.blind, 5 * n);
    assert.equal(thief.fxs.frozen, n, 'a teammate within 9 m freezes');
    assert.equal(captain.has('frozen'), false, 'but never a captain');
    assert.equal(shield.has('frozen'), false, 'nor one farther off');
  }],
  ['blast', ({ m, user }, n) => {
    const p = m.projs.at(-1);
    assert.deepEqual([p.by, p.aoe, p.kb, p.dmg, p.speed, p.g, p.life, p.big, p.color, p.size],
      [user, n === 2 ? 7.7 : 5.5, 2.2, 4, 34, 9, 3, true, '#3dff5a', 0.3]);
  }],
  ['sudden', ({ m, target }) => {
    assert.deepEqual([target.sudden, target.fxs.frozen], [true, Infinity]);
    assert.deepEqual(m.game.of('banner').at(-1).slice(1), ['SUDDEN DEATH', 'Bot 5 is frozen for the rest of the game', 4]);
    assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['PIA uses SUDDEN DEATH on BOT 5!', 'good']);
    assert.ok(m.game.of('play').some((e) => e[1] === 'stage'));
    m.strikeOut(target, null, 'THE FLATS');
    assert.equal(target.fxs.frozen, Infinity, 'and after a strike-out');
  }],
  ['teamfreeze', ({ m, user }, n) => {
    for (const b of m.teams[1]) assert.equal(b.fxs.frozen, 5 * n, b.name);
    assert.equal(user.has('frozen'), false);
    assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['PIA uses TEAM FREEZE!', 'good']);
  }],
  ['god', ({ m, user }, n) => {
    assert.deepEqual([m.god.by, m.god.t], [user, 8 * n]);
    assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['PIA uses PLAY GOD!', 'good']);
    assert.ok(m.game.of('play').some((e) => e[1] === 'stage'));
  }],
];

test('every kind at normal and at double strength, then the slot empties with its toast, sound and count', async (t) => {
  for (const [id, check] of kinds) {
    for (const n of [1, 2]) {
      await t.test(`${id} × ${n}`, () => {
        const s = stand(n);
        const { m, user } = s;
        user.grounded = true;
        user.pu = [null, id, 'jump'];
        assert.equal(m.usePowerup(user, 1), true);
        check(s, n);
        const def = powerupTable[id];
        assert.deepEqual(user.pu, [null, null, 'jump']);
        assert.deepEqual(m.game.of('toast').map((e) => e[1]), n === 2 ? [`${def.name} at double strength`] : []);
        assert.ok(m.game.of('play').some((e) => e[1] === 'power'));
        assert.equal(m.used, 1);
        const line = m.game.of('line').at(0);
        if (def.aim) assert.deepEqual(line.slice(7), [def.color, 0.4], 'a line to the target');
        else assert.equal(line, undefined);
      });
    }
  }
});

test('an aimed kind with nobody in the crosshair, or an empty slot, is not used and keeps the slot', () => {
  const { m, user } = stand(1);
  user.cmd.aim = { x: 0, y: 1, z: 50 };
  user.pu = ['freeze', null, null];
  assert.equal(m.usePowerup(user, 0), false);
  assert.equal(m.usePowerup(user, 1), false);
  assert.deepEqual(user.pu, ['freeze', null, null]);
  assert.deepEqual(m.game.of('toast').map((e) => e[1]), ['No target in sight']);
  assert.equal(m.used, 0);
});

test('a bot on the viewing team calls out what it uses above the common tier; the count is only of humans\'', () => {
  const { m } = stand(1);
  const bot = put(m.teams[0][1], 20, 20);
  const foe = put(m.teams[1][3], 30, 20);
  bot.pu = ['speed', 'wings', null];
  foe.pu = ['wings', null, null];
  m.usePowerup(bot, 0);
  m.usePowerup(bot, 1);
  m.usePowerup(foe, 0);
  assert.deepEqual(m.game.of('chat').map((e) => e.slice(1)), [['Bot', 'Wings!']]);
  assert.equal(m.used, 0);
});

test('Lightning on the local human blinds the HUD for 5 s per strength', () => {
  for (const n of [1, 2]) {
    const { m, user, target } = stand(1);
    const blinds = [];
    m.game.hud.blind = (s) => blinds.push(s);
    // The enemy strikes Pia; at double strength when team 1 holds neither.
    if (n === 2) m.gems[1].holder = user;
    aimAt(target, user);
    target.pu = ['lightning', null, null];
    assert.equal(m.usePowerup(target, 0), true);
    assert.deepEqual(blinds, [5 * n]);
  }
});

test('the Green Blast\'s charge reaches 7.7 m at double strength, 5.5 m otherwise', () => {
  for (const n of [1, 2]) {
    const { m, user, target } = stand(n);
    user.pu = ['blast', null, null];
    m.usePowerup(user, 0);
    // Burst where it flies: an enemy's chest 7.5 m off, inside 7.7 m plus
    // its body but outside 5.5 m plus its body.
    const p = m.projs.at(-1);
    p.life = 1e-6;
    put(target, p.x + 7.5, p.z, 0, p.y - (target.chestY - target.pos.y));
    m.updateProjs(1 / 60);
    assert.equal(m.projs.length, 0);
    assert.equal(target.life < target.maxLife, n === 2, `strength ${n}`);
  }
});
