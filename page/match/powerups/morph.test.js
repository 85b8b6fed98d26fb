import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../combat/combatFixture.js';

// Pia at the origin with Morph in her first slot, looking down -z.
function morphing(spots = [[], [], []]) {
  const m = arena({ player: { name: 'Pia', role: 'architect', look: {} } });
  m.actors.forEach((a, i) => put(a, 300 + 3 * i, 300));
  const user = put(m.human, 0, 0);
  user.pu = ['morph', null, null];
  m.world.spots = spots;
  m.spawnMarbles();
  return { m, user };
}

const toasts = (m) => m.game.of('toast').map((e) => e[1]);
const aimAtPoint = (a, x, y, z) => {
  a.cmd.aim = { x, y, z };
};

test('Morph on a marble turns it into another uncommon kind, drawing again until the kind differs', () => {
  const { m, user } = morphing([[], [{ x: 0, y: 1.3, z: -12, type: 'wings' }], []]);
  const [mb] = m.marbles;
  aimAtPoint(user, mb.x, mb.y, mb.z);
  const draws = [1.2 / 5, 2.2 / 5]; // wings, then toxin
  const pick = m.rng.pick;
  m.rng.pick = (list) => list[Math.floor(draws.shift() * list.length)];
  assert.equal(m.usePowerup(user, 0), true);
  m.rng.pick = pick;
  assert.deepEqual([mb.type, draws.length, user.pu[0]], ['toxin', 0, null]);
  assert.deepEqual(toasts(m), ['Morphed into Toxin']);
});

test('Morph on breakable ground makes it solid for good; a marble of the top tier is passed over', () => {
  const cases = [
    ['crumbling', { crumble: true, regrow: 4 }],
    ['destructible', { destructible: true, hp: 30 }],
  ];
  for (const [name, o] of cases) {
    // The King stands on a tier-2 spot in front of the piece.
    const { m, user } = morphing([[], [], [{ x: 0, y: 1.2, z: -6, type: 'king' }]]);
    const c = m.world.addBox({ x: 0, z: -14, hx: 3, hz: 2, top: 2, thick: 3, nomesh: true, ...o });
    c.shakeT = 0.8;
    aimAtPoint(user, 0, 1.2, -6);
    assert.equal(m.usePowerup(user, 0), true, name);
    assert.equal(m.marbles[0].type, 'king', name);
    assert.deepEqual([c.crumble, c.destructible, c.shakeT], [false, false, 0], name);
    assert.equal(m.world.hitChunk(c, 999), false, name);
    assert.equal(c.alive, true, name);
    assert.deepEqual(toasts(m), ['Morphed into solid stone'], name);
  }
});

test('Morph with neither a lower-tier marble nor breakable ground in the aim keeps its slot', () => {
  const cases = [
    ['open sky', () => {}, [0, 30, -20]],
    ['the floor', () => {}, [0, 0, -8]],
    ['solid rock', (m) => m.world.addBox({ x: 0, z: -10, hx: 3, hz: 2, top: 3, thick: 4, nomesh: true }), [0, 1, -10]],
    ['only the King', (m) => m.spawnAt({ x: 0, y: 1.2, z: -10, type: 'king', tier: 2 }), [0, 1.2, -10]],
  ];
  for (const [name, setup, [x, y, z]] of cases) {
    const { m, user } = morphing();
    setup(m);
    aimAtPoint(user, x, y, z);
    assert.equal(m.usePowerup(user, 0), false, name);
    assert.deepEqual(user.pu, ['morph', null, null], name);
    assert.deepEqual(toasts(m), ['Aim Morph at a power-up or breakable ground'], name);
    assert.ok(m.marbles.every((mb) => mb.type === 'king'), name);
  }
});
