import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';

const thiefMatch = (role = 'thief') => {
  const m = arena({ player: { name: 'P', role, look: {} } });
  for (const a of m.actors) put(a, 100, 100);
  return m;
};

const toasts = (m) => m.game.of('toast').map((e) => e[1]);

test('Pickpocket moves the first power-up the enemy carries into the thief\'s first free slot', () => {
  const m = thiefMatch();
  const a = put(m.human, 0, 0);
  const foe = put(m.teams[1][0], 0, -3);
  aimAt(a, foe);
  a.pu = ['jump', null, null];
  foe.pu = [null, 'wings', 'speed'];
  assert.equal(m.skill(a, 'thief', 'rmb'), true);
  assert.deepEqual(a.pu, ['jump', 'wings', null]);
  assert.deepEqual(foe.pu, [null, null, 'speed']);
  assert.deepEqual(toasts(m), ['Stole Wings']);
  assert.deepEqual(m.game.of('play').at(-1).slice(0, 2), ['play', 'pick']);
});

test('The robbed player is told who picked the pocket', () => {
  const m = thiefMatch('captain');
  const victim = put(m.human, 0, 0);
  const thief = put(m.teams[1][1], 0, -2, Math.PI);
  thief.roleId = 'thief';
  thief.name = 'Quick Fingers';
  aimAt(thief, victim);
  victim.pu = ['shield', null, null];
  assert.equal(m.skill(thief, 'thief', 'rmb'), true);
  assert.equal(thief.pu[0], 'shield');
  assert.deepEqual(toasts(m), ['Quick Fingers picked your pocket!']);
});

test('Pickpocket is not used with nobody in reach, empty pockets or full slots, and nothing moves', () => {
  const cases = [
    ['nobody in reach', 6, ['jump', null, null], ['wings', null, null], 'Nobody in reach'],
    ['the enemy carries nothing', 3, [null, null, null], [null, null, null], 'They carry no power-ups'],
    ['the thief\'s slots are full', 3, ['wings', null, null], ['jump', 'speed', 'light'], 'Your slots are full'],
  ];
  for (const [name, d, foePu, ownPu, text] of cases) {
    const m = thiefMatch();
    const a = put(m.human, 0, 0);
    const foe = put(m.teams[1][0], 0, -d);
    aimAt(a, foe);
    foe.pu = [...foePu];
    a.pu = [...ownPu];
    assert.equal(m.skill(a, 'thief', 'rmb'), false, name);
    assert.deepEqual(foe.pu, foePu, name);
    assert.deepEqual(a.pu, ownPu, name);
    assert.deepEqual(toasts(m), [text], name);
  }
});

test('Pull marks the lying marble nearest the crosshair within 50 m; with none in view it is not used', () => {
  const m = thiefMatch();
  const a = put(m.human, 0, 0);
  const y = a.chestY;
  const marble = (x, z, taken = false) => ({ x, y, z, type: 'speed', spot: null, taken, pull: null, mesh: null });
  const taken = marble(0, -10, true);
  const beyond = marble(0, -55);
  const aside = marble(6, -20); // cosine .958
  const ahead = marble(2, -30); // cosine .998
  const wide = marble(10, -20); // cosine .894
  m.marbles.push(taken, beyond, aside, ahead, wide);
  assert.equal(m.skill(a, 'thief', 'q'), true);
  assert.equal(ahead.pull, a);
  for (const mb of [taken, beyond, aside, wide]) assert.equal(mb.pull, null);
  assert.deepEqual(m.game.of('play').at(-1).slice(0, 2), ['play', 'pick']);

  m.marbles.length = 0;
  m.marbles.push(wide, marble(0, 20)); // one too far off the aim, one behind
  assert.equal(m.skill(a, 'thief', 'q'), false);
  assert.deepEqual(toasts(m), ['Look at a power-up to pull it']);
});
