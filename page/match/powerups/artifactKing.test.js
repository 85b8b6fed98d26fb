import { test } from 'node:test';
import assert from 'node:assert/strict';
import { aimAt, arena, put } from '../combat/combatFixture.js';

// Pia (team 0) at the origin holding the King, aiming at the enemy captain
// who carries the enemy Artifact 50 m ahead.
function facing() {
  const m = arena({ player: { name: 'Pia', role: 'thief', look: {} } });
  m.actors.forEach((a, i) => put(a, 300 + 3 * i, 300));
  const user = put(m.human, 0, 0);
  const holder = put(m.gems[1].holder, 0, -50);
  aimAt(user, holder);
  user.pu = [null, 'king', null];
  return { m, user, holder };
}

test('the Artifact King out of sight keeps its slot and the match goes on', () => {
  const cases = [
    ['aimed away', ({ user }) => { user.cmd.aim = { x: 0, y: 1, z: 50 }; }],
    ['the holder invisible', ({ holder }) => holder.add('invis', 5)],
    ['farther than 300 m', ({ user, holder }) => aimAt(user, put(holder, 0, -301))],
    ['a wall between', ({ m }) => m.world.addBox({ x: 0, z: -25, hx: 6, hz: 1, top: 12, thick: 14, nomesh: true })],
    ['the holder struck out', ({ m, holder }) => m.strikeOut(holder, null, 'THE FLATS')],
    ['the Artifact already with a teammate', ({ m }) => { m.gems[1].holder = m.teams[0][1]; }],
  ];
  for (const [name, setup] of cases) {
    const s = facing();
    setup(s);
    assert.equal(s.m.usePowerup(s.user, 1), false, name);
    assert.deepEqual(s.user.pu, [null, 'king', null], name);
    assert.equal(s.m.state, 'play', name);
    assert.deepEqual(s.m.game.of('toast').map((e) => e[1]), ['The enemy Artifact is not in your line of sight'], name);
  }
});

test('the Artifact King in sight takes the enemy Artifact and wins at once, even with the team\'s own Artifact lost', () => {
  const { m, user } = facing();
  m.gems[0].holder = m.teams[1][1];
  assert.equal(m.usePowerup(user, 1), true);
  assert.deepEqual([m.state, m.winner, m.winBy, m.gems[1].holder], ['end', 0, user, user]);
  assert.deepEqual(user.pu, [null, null, null]);
  assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['PIA takes the Artifact with Artifact King!', 'gold']);
  assert.equal(m.game.of('banner').at(-1)[2], 'Pia takes the Artifact with Artifact King');
  assert.equal(m.used, 0, 'the King is not counted as a use');
});
