import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';
import { recordingGame } from '../matchFixture.js';
import { matchRng } from '../seededRng.js';
import { unitSphere } from '../../base/unitGeometries.js';

const human = { player: { name: 'P', role: 'fighter', look: {} } };
const tick = 1 / 60;

// A shooter of team 0 at the origin facing −z and every other body far off.
function range(cfg = {}, game) {
  const m = arena({ size: 3, ...cfg }, game);
  for (const a of m.actors) put(a, 200, 200);
  const shooter = put(cfg.player ? m.human : m.teams[0][0], 0, 0);
  return { m, shooter, foes: m.teams[1] };
}

test('a shot takes three draws in x, y, z order, even at zero spread, so a seed fixes its path', () => {
  for (const spread of [0, 0.5]) {
    const { m, shooter } = range();
    const s0 = m.rng.state();
    const p = m.shoot(shooter, { speed: 10, spread, lift: 2 });
    const copy = matchRng(s0);
    const j = [copy(), copy(), copy()].map((d) => (d - 0.5) * spread);
    assert.equal(m.rng.state(), copy.state(), `spread ${spread}: exactly three draws`);
    assert.deepEqual([p.vx, p.vy, p.vz], [j[0] * 10, j[1] * 10 + 2, (-1 + j[2]) * 10], `spread ${spread}`);
    assert.deepEqual([p.x, p.y, p.z], [0, shooter.chestY, -0.8], 'it starts .8 along the aim');
  }
});

test('a shot through two overlapping enemies hits the one first in the actor list, not the nearer', () => {
  const { m, shooter, foes } = range();
  const [first, second] = foes;
  put(first, 0, -10);
  put(second, 0, -9.6);
  const p = m.shoot(shooter, { speed: 42, dmg: 9 });
  // One sub-step of .7 m from just outside both boxes to inside both.
  p.z = -8.7;
  p.vx = p.vy = 0;
  p.vz = -42;
  m.updateProjs(tick);
  assert.equal(first.life, first.maxLife - 9);
  assert.equal(second.life, second.maxLife);
  assert.equal(m.projs.length, 0);
});

test('a shot stops at its first body, whichever of its sub-steps reaches it, and skips teammates and the dead', () => {
  const { m, shooter, foes } = range();
  const mate = put(m.teams[0][1], 0, -5);
  const dead = put(foes[0], 0, -8);
  dead.alive = false;
  const foe = put(foes[1], 0, -12);
  aimAt(shooter, foe);
  m.shoot(shooter, { speed: 130, dmg: 6 });
  for (let k = 0; k < 10 && m.projs.length; k++) m.updateProjs(tick);
  assert.equal(mate.life, mate.maxLife);
  assert.equal(foe.life, foe.maxLife - 6);
});

test('a rider and a mech are struck anywhere in their body sphere, wider than a walker box', () => {
  for (const [name, setup] of [
    ['dragon', (a) => { a.mode = 'dragon'; a.rad3 = 4.5; }],
    ['mech', (a) => a.setMech({ name: 'M', hull: 100, speed: 10, w: { t: 'gun', dmg: 1, cd: 1, range: 10 } })],
  ]) {
    const { m, shooter, foes } = range();
    const foe = put(foes[0], 0, -20);
    setup(foe);
    const before = foe.mech ? foe.hull : foe.life;
    const p = m.shoot(shooter, { speed: 42, dmg: 5 });
    // Beside it at the sphere's centre height: inside the sphere, outside
    // the box a walker of its radius would have.
    p.x = 0.8 * (foe.rad3 + 0.3);
    p.y = foe.rad3;
    p.z = -19;
    p.vx = p.vy = 0;
    p.vz = -42;
    m.updateProjs(tick);
    assert.equal(foe.mech ? foe.hull : foe.life, before - 5, name);
  }
});

test('dynamite bursts where it is when its 1.5 s run out, high in the air', () => {
  const { m, shooter } = range({}, recordingGame());
  shooter.cmd.pitch = 1.4;
  m.shoot(shooter, { speed: 22, lift: 5, grav: 20, dmg: 40, aoe: 5.5, terrain: true, big: true, life: 1.5 });
  for (let k = 0; k < 89; k++) m.updateProjs(tick);
  assert.equal(m.projs.length, 1, 'still flying after 89 ticks');
  const y = m.projs[0].y;
  m.updateProjs(tick);
  assert.equal(m.projs.length, 0);
  const ring = m.game.of('ring').at(-1);
  assert.equal(ring[5], 5.5);
  assert.ok(ring[2] > 10 && Math.abs(ring[2] - y) < 1, `burst at ${ring[2]} m`);
});

test('a shot without a blast that runs out of life just vanishes', () => {
  const game = recordingGame();
  const { m, shooter } = range({}, game);
  m.shoot(shooter, { speed: 10, life: 0.1 });
  for (let k = 0; k < 7; k++) m.updateProjs(tick);
  assert.equal(m.projs.length, 0);
  assert.equal(game.of('puff').length + game.of('ring').length, 0);
});

test('a shot in the world chips the piece it struck, and a rope shot pulls its living shooter there for 2.4 s', () => {
  const cases = [
    ['rope, shooter alive', true, true],
    ['rope, shooter struck out meanwhile', true, false],
    ['no rope', false, true],
  ];
  for (const [name, rope, alive] of cases) {
    const game = recordingGame();
    const { m, shooter } = range({}, game);
    const wall = m.world.addBox({ x: 0, z: -20, hx: 6, hz: 1, top: 8, thick: 8, destructible: true, hp: 30, nomesh: true });
    m.shoot(shooter, { speed: 70, dmg: 34, chip: 14, rope });
    shooter.alive = alive;
    for (let k = 0; k < 30 && m.projs.length; k++) m.updateProjs(tick);
    assert.equal(m.projs.length, 0, name);
    assert.equal(wall.hp, 16, name);
    assert.equal(game.of('puff').at(-1)[4], '#dddddd', name);
    const g = shooter.grapple;
    if (rope && alive) {
      assert.equal(g.t, 2.4, name);
      assert.ok(g.z >= -19.6 + 0.8 && g.z <= -19 + 0.8, `${name}: .8 short of the wall, at ${g.z}`);
      assert.equal(game.of('line').at(-1)[7], '#b08a52', name);
    } else assert.equal(g, null, name);
  }
});

test('a hit is taken from where the shot was a second before, not from its shooter', () => {
  const { m, shooter, foes } = range();
  // The foe faces −z with its barrier up and its back to the shooter; the
  // shot comes at it from ahead, where it was a second ago.
  const foe = put(foes[0], 0, -10, 0);
  foe.barrier = 1;
  const p = m.shoot(shooter, { speed: 10, dmg: 8 });
  p.x = 0.6;
  p.y = foe.chestY;
  p.z = -10.3;
  p.vx = p.vy = 0;
  p.vz = 10;
  m.updateProjs(tick);
  assert.equal(m.projs.length, 0);
  assert.equal(foe.life, foe.maxLife, 'blocked by the barrier');
});

test('finished records and meshes are reused; only a drawing host gets meshes, boxes five times long or spheres', () => {
  const game = { ...recordingGame(), draws: true };
  const { m, shooter } = range({}, game);
  const children = m.scene.children.length;
  const first = m.shoot(shooter, { speed: 10, life: 0.05, color: '#ff0000', size: 0.2 });
  m.syncShots(tick);
  assert.equal(m.scene.children.length, children + 1);
  const mesh = m.scene.children.at(-1);
  assert.deepEqual(mesh.scale.toArray(), [0.2, 0.2, 1]);
  assert.equal(mesh.material.color.getHex(), 0xff0000);
  for (let k = 0; k < 4; k++) m.updateProjs(tick);
  m.syncShots(tick);
  assert.equal(mesh.visible, false, 'a finished shot hides its mesh');
  const again = m.shoot(shooter, { speed: 10, color: m.tc[0] });
  assert.equal(again, first, 'the record comes back from the free list');
  m.syncShots(tick);
  assert.equal(m.scene.children.length, children + 1, 'and its mesh from the pool');
  assert.equal(mesh.visible, true);
  assert.equal(mesh.material.color.getHex(), m.tc[0]);
  m.shoot(shooter, { speed: 10, big: true, size: 0.3 });
  m.syncShots(tick);
  const ball = m.scene.children.at(-1);
  assert.equal(ball.geometry, unitSphere);
  assert.deepEqual(ball.scale.toArray(), [0.3, 0.3, 0.3]);
  m.disposeShots();
  assert.equal(m.scene.children.length, children);
  assert.equal(m.projs.length, 0);

  const headless = range().m;
  const bare = headless.scene.children.length;
  headless.shoot(headless.teams[0][0], { speed: 10 });
  headless.syncShots(tick);
  assert.equal(headless.scene.children.length, bare, 'no host that draws, no mesh');
  headless.disposeShots();
});
