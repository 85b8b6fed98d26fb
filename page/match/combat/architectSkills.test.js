import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from './combatFixture.js';
import { recordingGame } from '../matchFixture.js';
import { mechTable } from '../tables/mechTable.js';

const near = (actual, expected, what, eps = 1e-9) =>
  assert.ok(Math.abs(actual - expected) < eps, `${what}: ${actual} is not ${expected}`);

const architectMatch = (game = recordingGame()) => {
  game.shake = (...args) => game.log.push(['shake', ...args]);
  const m = arena({ player: { name: 'P', role: 'architect', look: {} } }, game);
  for (const a of m.actors) put(a, 100, 100);
  return m;
};

const lastBuilt = (m) => m.world.built.at(-1);

// Checks the built piece against the wanted fields (numbers to 1e-9).
function assertPiece(c, want, name) {
  for (const [key, value] of Object.entries(want)) {
    if (typeof value === 'number') near(c[key], value, `${name}: ${key}`);
    else assert.equal(c[key], value, `${name}: ${key}`);
  }
}

test('Build raises the piece of the builder\'s way of moving, in the team\'s hands', () => {
  const cases = [
    ['a wall on foot, on the ground 4.2 m ahead', (m, a) => put(a, 0, 0), {
      x: 0, z: -4.2, top: 3.6, hx: 3, hz: 0.4, thick: 3.6, hp: 70, yaw: 0, walk: false,
    }],
    ['a wall twice the size in a mech that walks', (m, a) => {
      put(a, 0, 0);
      a.setMech({ ...mechTable[0], fly: 0 });
    }, { x: 0, z: -8.4, top: 7.2, hx: 6, hz: 0.8, thick: 7.2, hp: 70, walk: false }],
    ['a bridge over the edge of a platform with open air below', (m, a) => {
      m.world.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 10, thick: 2, nomesh: true });
      put(a, 0, -1, 0, 10);
      a.pitch = 0.3;
    }, {
      x: 0, z: -5.9, top: 10 + Math.sin(0.3) * 5.5 - 0.03, dy: Math.sin(0.3) * 11,
      hx: 1.4, hz: 5.5, thick: 0.4, hp: 50, yaw: Math.PI, walk: true,
    }],
    ['a bridge looking far up off the platform\'s side rises at most 3.5 m', (m, a) => {
      m.world.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 10, thick: 2, nomesh: true });
      put(a, -1, 0, Math.PI / 2, 10); // facing -x
      a.pitch = 1.2;
    }, { x: -5.9, z: 0, top: 10 + 1.75 - 0.03, dy: 3.5, yaw: Math.PI / 2 + Math.PI, walk: true }],
    ['a wall 5 m behind a board rider', (m, a) => {
      put(a, 0, 0, 0, 2);
      a.mode = 'board';
    }, { x: 0, z: 5, top: 5.4, hx: 4, hz: 0.5, thick: 3.6, hp: 60, yaw: 0, walk: false }],
    ['a wall 5 m along the aim of a swimmer', (m, a) => {
      put(a, 0, 0, 0, 4);
      a.mode = 'swim';
      a.cmd.aim = { x: 0, y: a.chestY + 3, z: -4 };
    }, { x: 0, z: -4, top: 4 + 3 + 3, hx: 3, hz: 0.5, thick: 5, hp: 70, yaw: 0, walk: false }],
  ];
  for (const [name, setUp, want] of cases) {
    const m = architectMatch();
    const a = m.human;
    setUp(m, a);
    assert.equal(m.skill(a, 'architect', 'rmb'), true, name);
    const c = lastBuilt(m);
    assertPiece(c, { ...want, kind: 'built', team: 0, destructible: true }, name);
    assert.deepEqual(m.game.of('play').at(-1).slice(0, 2), ['play', 'build'], name);
  }
});

test('Built pieces wear the team\'s glowing material', () => {
  const m = architectMatch();
  const a = put(m.human, 0, 0);
  m.skill(a, 'architect', 'rmb');
  const mat = lastBuilt(m).mesh.material;
  assert.equal(mat, m.world.mats.get('built0'));
  assert.equal(mat.color.getHex(), m.tc[0]);
  assert.equal(mat.emissive.getHex(), m.tc[0]);
  assert.equal(mat.emissiveIntensity, 0.15);
  assert.equal(mat.roughness, 0.6);
});

test('The world keeps the six newest built pieces', () => {
  const m = architectMatch();
  const a = put(m.human, 0, 0);
  const pieces = [];
  for (let i = 0; i < 7; i++) {
    a.pos.x = 10 * i;
    m.skill(a, 'architect', 'rmb');
    pieces.push(lastBuilt(m));
  }
  assert.deepEqual(m.world.built, pieces.slice(1));
  assert.equal(pieces[0].alive, false);
});

test('Demolish breaks the destructible wall in the aim, shakes the camera and hurts nobody', () => {
  const m = architectMatch();
  const a = put(m.human, 0, 0);
  const wall = m.world.addBox({ x: 0, z: -8, hx: 3, hz: 0.5, top: 4, thick: 4, destructible: true, hp: 70, nomesh: true });
  const foe = put(m.teams[1][0], 1, -9);
  assert.equal(m.skill(a, 'architect', 'q'), true);
  assert.equal(wall.alive, false);
  assert.equal(m.world.chunks.includes(wall), false);
  assert.equal(foe.life, foe.maxLife);
  const game = m.game;
  assert.equal(game.of('shake').at(-1)[4], 6);
  assert.equal(game.of('ring').at(-1)[5], 4.8);
  assert.deepEqual(game.of('play').at(-1).slice(0, 2), ['play', 'boom']);
});

test('Demolish never collapses what it cannot break or what the architect stands on: enemies near the hit are thrown up', () => {
  const cases = [
    ['the flat ground', (m) => m.world.floor],
    ['the destructible platform underfoot', (m) => {
      const c = m.world.addBox({ x: 0, z: 0, hx: 8, hz: 8, top: 0.5, thick: 1, destructible: true, hp: 50, nomesh: true });
      m.human.pos.y = 0.5;
      return c;
    }],
  ];
  for (const [name, underfoot] of cases) {
    const m = architectMatch();
    const a = put(m.human, 0, 0);
    const ground = underfoot(m);
    a.ground = ground;
    const hp = ground.hp;
    a.cmd.aim = { x: 0, y: a.pos.y, z: -5 };
    const [foe, far] = m.teams[1];
    put(foe, 1, -7, 0, a.pos.y);
    put(far, 0, -12, 0, a.pos.y);
    const mate = put(m.teams[0][1], -1, -6, 0, a.pos.y);
    assert.equal(m.skill(a, 'architect', 'q'), true, name);
    assert.equal(ground.alive, true, name);
    assert.equal(ground.hp, hp, name);
    assert.equal(foe.life, foe.maxLife - 25, name);
    assert.equal(foe.vel.y, 8, name);
    assert.equal(foe.stagger, 0.7, name);
    assert.equal(far.life, far.maxLife, `${name}: an enemy 7 m from the hit`);
    assert.equal(mate.life, mate.maxLife, `${name}: a teammate`);
    assert.equal(m.game.of('ring').at(-1)[5], 4.8, name);
  }
});

test('Demolish with nothing within 18 m along the aim is not used', () => {
  const m = architectMatch();
  const a = put(m.human, 0, 0);
  a.cmd.aim = { x: 0, y: 30, z: -5 };
  assert.equal(m.skill(a, 'architect', 'q'), false);
  assert.deepEqual(m.game.of('toast').at(-1), ['toast', 'Aim at ground or a structure within 18 m']);
  assert.equal(m.game.of('shake').length, 0);
});
