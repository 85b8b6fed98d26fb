import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';

const captainMatch = () => {
  const m = arena({ size: 3, player: { name: 'P', role: 'captain', look: {} } });
  for (const a of m.actors) put(a, 100, 100);
  return m;
};

test('Rally heals and hastes living teammates within 12 m in three dimensions, the captain too, and no enemy', () => {
  const m = captainMatch();
  const c = put(m.human, 0, 0);
  const [near, far] = m.teams[0].filter((a) => a !== c);
  const foe = m.teams[1][0];
  const cases = [
    ['beside, 11 m off', 11, 0, 0, true],
    ['8 m off and 9 m up: 12.04 m', 8, 9, 0, false],
    ['13 m off', 0, 0, 13, false],
  ];
  for (const [name, x, y, z, reached] of cases) {
    put(near, x, z, 0, y);
    put(foe, 1, 1);
    for (const a of [c, near, far, foe]) {
      a.life = 50;
      a.fxs = {};
    }
    assert.equal(m.skill(c, 'captain', 'rmb'), true, name);
    assert.equal(near.life, reached ? 70 : 50, name);
    assert.equal(near.has('haste'), reached, name);
    if (reached) assert.equal(near.fxs.haste, 5, name);
    assert.equal(c.life, 70, name);
    assert.equal(c.fxs.haste, 5, name);
    assert.equal(far.life, 50, `${name}: a teammate 100 m away`);
    assert.equal(foe.life, 50, `${name}: an enemy beside the captain`);
    assert.equal(foe.has('haste'), false, name);
  }
  const game = m.game;
  assert.deepEqual(game.of('chat').at(-1), ['chat', 'P', 'Rally on me!']);
  assert.deepEqual(game.of('ring').at(-1).slice(4), [m.tc[0], 12]);
});

test('Rally passes over a dead teammate and still goes off alone', () => {
  const m = captainMatch();
  const c = put(m.human, 0, 0);
  const mate = put(m.teams[0][1], 2, 0);
  mate.alive = false;
  mate.life = 0;
  assert.equal(m.skill(c, 'captain', 'rmb'), true);
  assert.equal(mate.life, 0);
  assert.equal(mate.has('haste'), false);
});

test('Mark marks the enemy in the crosshair for 10 s and calls its first name; with none in sight it is not used', () => {
  const m = captainMatch();
  const c = put(m.human, 0, 0);
  const foe = put(m.teams[1][0], 0, -40);
  foe.name = 'Ada Stone';
  aimAt(c, foe);
  assert.equal(m.skill(c, 'captain', 'q'), true);
  assert.equal(foe.fxs.mark, 10);
  assert.deepEqual(m.game.of('chat').at(-1), ['chat', 'P', 'Marked Ada. Focus them!']);

  const other = put(m.teams[1][1], 0, 40); // behind the captain
  c.cmd.aim = null;
  c.yaw = c.cmd.yaw = Math.PI / 2; // looking along -x, at nobody
  assert.equal(m.skill(c, 'captain', 'q'), false);
  assert.equal(other.has('mark'), false);
  assert.deepEqual(m.game.of('toast').at(-1), ['toast', 'No target to mark']);
});
