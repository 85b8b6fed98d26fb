import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Box3 } from 'three';
import { animateBlockFigure, makeBlockFigure, setFigureWeapon } from './blockFigure.js';

const finiteJoints = (fig) => Object.values(fig.j).every((g) =>
  [g.rotation.x, g.rotation.y, g.rotation.z, g.position.y].every(Number.isFinite));

test('height and build scale the figure, whose feet stand on its origin', () => {
  const short = makeBlockFigure({ height: 0, build: 0 });
  const tall = makeBlockFigure({ height: 1, build: 2 });
  assert.ok(Math.abs(short.root.scale.y - 0.92) < 1e-9);
  assert.ok(Math.abs(tall.root.scale.y - 1.08) < 1e-9);
  assert.ok(Math.abs(tall.root.scale.x - 1.08 * 1.16) < 1e-9);
  const box = new Box3().setFromObject(makeBlockFigure({}).root);
  assert.ok(Math.abs(box.min.y) < 0.02, `feet at ${box.min.y}`);
  assert.ok(box.max.y > 1.6 && box.max.y < 2, `head top at ${box.max.y}`);
});

test('every pose keeps the joints finite, and a stopped figure eases back to rest', () => {
  const looks = [{}, { hair: 5, beard: true, armor: 'a_dragon', extra: 'x_wings' }, { hair: 9, build: 7, armor: 'a_fur' }];
  const states = [
    { speed: 9, grounded: true, mode: 'foot', atk: 0, salute: -1, guard: 0 },
    { speed: 0, grounded: false, mode: 'foot', atk: 1, salute: -1, guard: 0 },
    { speed: 3, grounded: true, mode: 'swim', atk: 0, salute: 0.2, guard: 1 },
    { speed: 20, grounded: true, mode: 'board', atk: 0.5, salute: -1, guard: 0 },
    { speed: 30, grounded: true, mode: 'dragon', atk: 0, salute: -1, guard: 0 },
  ];
  for (const look of looks) {
    const fig = makeBlockFigure(look);
    for (const state of states) {
      for (let i = 0; i < 30; i++) animateBlockFigure(fig, state, i % 2 ? 0 : 1 / 60);
      assert.ok(finiteJoints(fig), `${JSON.stringify(look)} ${state.mode}`);
    }
    const rest = { speed: 0, grounded: true, mode: 'foot', atk: 0, salute: -1, guard: 0 };
    for (let i = 0; i < 60; i++) animateBlockFigure(fig, rest, 1 / 60);
    assert.ok(Math.abs(fig.j.legL.rotation.x) < 1e-3 && Math.abs(fig.j.armR.rotation.x) < 1e-3);
  }
});

test('the weapon in hand follows the weapon id and its skin colour', () => {
  const fig = makeBlockFigure({});
  setFigureWeapon(fig, 'gun', { gun: '#e8eef5' });
  assert.equal(fig.j.hand.children.length, 1);
  assert.equal(fig.j.hand.children[0].material.color.getHexString(), 'e8eef5');
  setFigureWeapon(fig, 'no-such-weapon');
  assert.equal(fig.j.hand.children.length, 0);
});
