import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';
import { mechTable } from '../tables/mechTable.js';

const near = (actual, expected, what, eps = 1e-9) =>
  assert.ok(Math.abs(actual - expected) < eps, `${what}: ${actual} is not ${expected}`);

const fighterMatch = () => {
  const m = arena({ player: { name: 'P', role: 'fighter', look: {} } });
  for (const a of m.actors) put(a, 100, 100);
  return m;
};

test('Charge runs level along the aim on foot and along the whole aim when swimming or in a flying mech', () => {
  const cases = [
    ['on foot', (a) => a, { sp: 27, t: 0.38, flat: true }],
    ['swimming', (a) => { a.mode = 'swim'; }, { sp: 28, t: 0.4, flat: false }],
    ['in a flying mech', (a) => a.setMech(mechTable[1]), { sp: 28, t: 0.4, flat: false }],
  ];
  for (const [name, setUp, want] of cases) {
    const m = fighterMatch();
    const a = put(m.human, 0, 0);
    setUp(a);
    // Up and to the right: 3 across, 4 up, 12 ahead of the chest.
    a.cmd.aim = { x: 3, y: a.chestY + 4, z: -12 };
    assert.equal(m.skill(a, 'fighter', 'rmb'), true, name);
    const d = a.dash;
    assert.equal(d.sp, want.sp, name);
    assert.equal(d.t, want.t, name);
    if (want.flat) {
      const l = Math.sqrt(3 * 3 + 12 * 12);
      near(d.dx, 3 / l, name);
      near(d.dz, -12 / l, name);
      assert.equal(d.dy, 0, name);
    } else {
      near(d.dx, 3 / 13, name);
      near(d.dy, 4 / 13, name);
      near(d.dz, -12 / 13, name);
    }
    assert.deepEqual(m.game.of('play').at(-1).slice(0, 2), ['play', 'dash'], name);
  }
});

test('Charge looking straight up on foot runs along the facing', () => {
  const m = fighterMatch();
  const a = put(m.human, 0, 0, Math.PI / 2); // facing -x
  a.cmd.aim = { x: 0, y: a.chestY + 10, z: 0 };
  assert.equal(m.skill(a, 'fighter', 'rmb'), true);
  near(a.dash.dx, -1, 'x');
  near(a.dash.dz, 0, 'z');
});

test('Throw hits for 35 and hurls the enemy 17 along the aim and 9 + 6 × the aim\'s rise upward', () => {
  const m = fighterMatch();
  const a = put(m.human, 0, 0);
  const foe = put(m.teams[1][0], 1.2, -1.6);
  aimAt(a, foe);
  assert.equal(m.skill(a, 'fighter', 'q'), true);
  assert.equal(foe.life, foe.maxLife - 35);
  near(foe.vel.x, 17 * 0.6, 'vx');
  near(foe.vel.z, -17 * 0.8, 'vz');
  near(foe.vel.y, 9, 'vy, a level aim');
  assert.equal(foe.stagger, 1);
  assert.equal(a.atkAnim, 1);
  assert.deepEqual(m.game.of('play').at(-1).slice(0, 2), ['play', 'throw']);

  // Aimed upward, the throw lifts more.
  const up = put(m.teams[1][1], 0, -2);
  foe.alive = false;
  a.cmd.aim = { x: 0, y: a.chestY + 2, z: -2 };
  m.skill(a, 'fighter', 'q');
  near(up.vel.y, 9 + 6 * Math.SQRT1_2, 'vy, aimed 45° up');
});

test('Throw reaches 3 m past the bodies\' edges, more for a swimmer; nobody there is no throw', () => {
  const cases = [
    ['on foot at 3.3 m', 'foot', 3.3, true],
    ['on foot at 3.8 m', 'foot', 3.8, false],
    ['swimming at 3.8 m', 'swim', 3.8, true],
  ];
  for (const [name, mode, d, reached] of cases) {
    const m = fighterMatch();
    const a = put(m.human, 0, 0);
    a.mode = mode;
    const foe = put(m.teams[1][0], 0, -d);
    aimAt(a, foe);
    assert.equal(m.skill(a, 'fighter', 'q'), reached, name);
    assert.equal(foe.life, reached ? foe.maxLife - 35 : foe.maxLife, name);
    if (!reached) {
      assert.deepEqual(m.game.of('toast').at(-1), ['toast', 'Nobody in reach to throw'], name);
      assert.equal(a.atkAnim, 0, name);
    }
  }
});
