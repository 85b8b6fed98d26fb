import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';

// The human at the origin facing −z, playing god, everyone else far off.
function heaven() {
  const m = arena({ size: 3, player: { name: 'Zeus', role: 'fighter', look: {} } });
  for (const a of m.actors) put(a, 200, 200);
  const god = put(m.human, 0, 0);
  m.god = { by: god, t: 8, n: 9 };
  god.weapons = ['gun'];
  god.cmd.atk = true;
  return { m, god, game: m.game };
}

test('the god drags the enemy on its aim ray to just in front of it, at rest', () => {
  const { m, god, game } = heaven();
  const foe = put(m.teams[1][0], 0, -90, 0, 4);
  foe.name = 'Ada';
  foe.vel.y = -12;
  foe.airLock = 1;
  aimAt(god, foe);
  m.attack(god, god.cmd);
  assert.equal(m.projs.length, 0, 'the weapon in hand does not fire');
  assert.deepEqual([foe.pos.x, foe.pos.y, foe.pos.z], [0, 0.1, -(3.4 + foe.rad)]);
  assert.deepEqual([foe.vel.x, foe.vel.y, foe.vel.z, foe.airLock], [0, 0, 0, 0]);
  assert.equal(god.cds.atk, 0.6);
  assert.equal(god.atkAnim, 1);
  assert.deepEqual(game.of('feed').at(-1).slice(1, 2), ['ZEUS drags ADA across the level']);
  assert.ok(game.of('play').some((e) => e[1] === 'power'));
});

test('aimed at the world, the god bridges to a point at least 4 m off and no steeper than .7', () => {
  const cases = [
    ['floor 20 m ahead', { x: 0, y: 0, z: -20 }, null, true],
    ['floor 3 m ahead: too near', { x: 0, y: 0, z: -3 }, null, false],
    ['a tower face struck 5.3 m up, 6 m off', { x: 0, y: 6, z: -7 }, { x: 0, z: -8, hx: 3, hz: 2, top: 6, thick: 6 }, false],
    ['a ledge face struck 4.4 m up, 10 m off', { x: 0, y: 5, z: -12 }, { x: 0, z: -14, hx: 3, hz: 4, top: 5, thick: 5 }, true],
    ['the open sky', { x: 0, y: 200, z: -10 }, null, false],
  ];
  for (const [name, aim, block, builds] of cases) {
    const { m, god, game } = heaven();
    if (block) m.world.addBox({ ...block, nomesh: true });
    const before = m.world.built.length;
    god.cmd.aim = aim;
    m.attack(god, god.cmd);
    assert.equal(god.cds.atk, 0.6, name);
    assert.equal(m.world.built.length - before, builds ? 1 : 0, name);
    assert.equal(game.of('play').some((e) => e[1] === 'build'), builds, name);
    if (!builds) continue;
    const c = m.world.built.at(-1);
    const r = Math.hypot(c.x * 2, c.z * 2);
    assert.deepEqual([c.kind, c.walk, c.team, c.hx, c.thick], ['bridge', true, god.team, 2, 0.45], name);
    assert.ok(Math.abs(c.hz - (r / 2 + 0.6)) < 1e-9, name);
    assert.ok(Math.abs(c.top - (c.dy / 2 + 0.03)) < 1e-9, `${name}: top halfway up its rise`);
    // It climbs toward the point struck.
    const near = m.world.topAt(c, 0, 0);
    const far = m.world.topAt(c, 0, 2 * c.z);
    if (c.dy > 1) assert.ok(far > near + 1, `${name}: ${near} → ${far}`);
    assert.equal(c.mesh.material, m.world.mats.get('god'), name);
  }
});

test('with its cool-down running or the button up the god does nothing', () => {
  for (const [name, setup] of [['cooling', (g) => { g.cds.atk = 0.3; }], ['button up', (g) => { g.cmd.atk = false; }]]) {
    const { m, god } = heaven();
    setup(god);
    god.cmd.aim = { x: 0, y: 0, z: -20 };
    const before = m.world.built.length;
    m.attack(god, god.cmd);
    assert.equal(m.world.built.length, before, name);
    assert.equal(god.atkAnim, 0, name);
  }
});
