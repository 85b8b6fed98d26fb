import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Box3, Color } from 'three';
import {
  animateBlockFigure, figureTargets, figureWeaponIds, makeBlockFigure, setFigureWeapon,
} from './blockFigure.js';

const near = (a, b, eps = 1e-9) => Math.abs(a - b) < eps;
const rest = { speed: 0, grounded: true, mode: 'foot', atk: 0, salute: -1, guard: 0 };
const run = (fig, state, frames, dt = 1 / 60) => {
  for (let i = 0; i < frames; i++) animateBlockFigure(fig, state, dt);
};
const visibleMeshes = (root) => {
  let n = 0;
  root.traverseVisible((o) => { if (o.isMesh) n++; });
  return n;
};
const finiteJoints = (fig) => Object.values(fig.j).every((g) =>
  [g.rotation.x, g.rotation.y, g.rotation.z, g.position.y].every(Number.isFinite));

test('height and build scale the figure, whose feet stand on its origin', () => {
  const cases = [
    [{ height: 0, build: 0 }, 0.92, 0.88], [{ height: 1, build: 2 }, 1.08, 1.16], [{}, 1, 1],
    [{ height: 0.5, build: 1 }, 1, 1], [{ height: Number.NaN, build: 7 }, 1, 1], [{ height: 3 }, 1.08, 1],
  ];
  for (const [look, s, w] of cases) {
    const { root } = makeBlockFigure(look);
    assert.ok(near(root.scale.y, s) && near(root.scale.x, s * w) && near(root.scale.z, s * w), JSON.stringify(look));
  }
  const box = new Box3().setFromObject(makeBlockFigure({}).root);
  assert.ok(Math.abs(box.min.y) < 0.02, `feet at ${box.min.y}`);
  assert.ok(box.max.y > 1.8 && box.max.y < 2, `head top at ${box.max.y}`);
});

test('the body is one skinned mesh per finish, and looks of one shape share their geometry', () => {
  const a = makeBlockFigure({ role: 'captain', hair: 3, c1: '#ff0000', skin: '#c98d5e' });
  const b = makeBlockFigure({ role: 'captain', hair: 3, c1: '#0000ff', skin: '#5a3a2a' });
  // Matte cloth and skin, and the captain's shiny gold circlet.
  assert.equal(visibleMeshes(a.root), 2);
  assert.ok(a.body.every((m) => m.isSkinnedMesh && m.skeleton === a.skeleton));
  const geoA = a.body[0].geometry;
  const geoB = b.body[0].geometry;
  assert.equal(geoA.attributes.position, geoB.attributes.position);
  assert.notDeepEqual(geoA.attributes.color.array, geoB.attributes.color.array);
  // Wings are plain meshes on their joints, so they can be hidden.
  const full = makeBlockFigure({ role: 'fighter', extra: 'x_wings', armor: 'a_dragon', hair: 5, beard: true });
  assert.ok(visibleMeshes(full.root) <= 8, `${visibleMeshes(full.root)} meshes`);
  assert.ok(full.j.wingL.children.some((m) => m.isMesh));
});

test('role gear, extras and armour sets change the figure', () => {
  // Vertices bound to a joint's bone.
  const vertices = (look, joint) => {
    const fig = makeBlockFigure(look);
    const bone = fig.skeleton.bones.indexOf(fig.j[joint]);
    let n = 0;
    for (const m of fig.body) {
      const idx = m.geometry.attributes.skinIndex;
      for (let i = 0; i < idx.count; i++) if (idx.getX(i) === bone) n++;
    }
    return n;
  };
  assert.ok(vertices({ role: 'architect' }, 'hip') > vertices({}, 'hip'), 'pouches');
  assert.ok(vertices({ role: 'shield' }, 'elbowL') > vertices({}, 'elbowL'), 'bracers');
  assert.ok(vertices({ extra: 'x_horns' }, 'head') > vertices({}, 'head'), 'horns');
  assert.ok(vertices({ finish: 'swim' }, 'elbowR') > vertices({}, 'elbowR'), 'fins on a swimming uniform');
  assert.equal(vertices({}, 'cape'), 0);
  assert.ok(vertices({ role: 'captain' }, 'cape') > 0);
  const hair = new Set([0, 1, 2, 3, 4, 5].map((h) => vertices({ hair: h }, 'head')));
  assert.ok(hair.size >= 4, 'hair styles differ');
  // Gilded plate is gold and shines; plain plate is the team colour, matte.
  const gilded = makeBlockFigure({ armor: 'a_gilded', c1: '#123456' });
  assert.equal(gilded.palette.plate, '#f5c542');
  assert.ok(gilded.body.some((m) => m.material.metalness > 0.5));
  assert.ok(makeBlockFigure({ c1: '#123456' }).body.every((m) => m.material.metalness < 0.5));
});

test('weapons: only the one in hand shows, built once, in its skin colour', () => {
  const fig = makeBlockFigure({ c1: '#224466' });
  setFigureWeapon(fig, 'gun', { gun: '#e8eef5' });
  const gun = fig.W.gun;
  assert.ok(gun.visible && gun.parent === fig.j.hand);
  const skin = new Color(0xe8eef5);
  const colours = gun.children.flatMap((m) => Array.from(m.geometry.attributes.color.array));
  assert.ok(colours.some((c, i) => i % 3 === 0 && near(c, skin.r, 1e-6)), 'skin colour on the barrel');
  animateBlockFigure(fig, { ...rest, weapon: 'shield' }, 1 / 60);
  assert.ok(!gun.visible && fig.W.shield.visible && fig.W.shield.parent === fig.j.elbowL);
  animateBlockFigure(fig, { ...rest, weapon: 'gun' }, 1 / 60);
  assert.equal(fig.W.gun, gun);
  setFigureWeapon(fig, 'no-such-weapon');
  assert.ok(Object.values(fig.W).every((w) => !w.visible));
  for (const id of figureWeaponIds) setFigureWeapon(fig, id);
  assert.equal(Object.values(fig.W).filter((w) => w.visible).length, 1);
});

test('the gait runs at dt·(1 + 0.9·speed) and swings the legs by 0.9·sin(1.9t)·min(1, speed/6)', () => {
  for (const speed of [0, 3, 6, 12]) {
    const fig = makeBlockFigure({});
    const t0 = fig.t;
    animateBlockFigure(fig, { ...rest, speed }, 0.02);
    assert.ok(near(fig.t - t0, 0.02 * (1 + 0.9 * speed)));
    const T = figureTargets(fig, { ...rest, speed });
    assert.ok(near(T.legLx, 0.9 * Math.sin(1.9 * fig.t) * Math.min(1, speed / 6)));
    assert.ok(near(T.legRx, -T.legLx));
  }
});

test('joints ease a third of the way per frame; frozen figures and frames of no time hold', () => {
  const fig = makeBlockFigure({});
  const swim = { ...rest, mode: 'swim', speed: 2 };
  const lean = -1.15 * Math.min(1, 2 / 4 + 0.3);
  animateBlockFigure(fig, swim, 1 / 60);
  assert.ok(near(fig.j.hip.rotation.x, 0.3 * lean));
  run(fig, swim, 60);
  assert.ok(near(fig.j.hip.rotation.x, lean, 1e-6));
  const held = fig.j.armR.rotation.x;
  run(fig, { ...swim, frozen: true }, 10);
  run(fig, { ...rest, speed: 8 }, 10, 0);
  assert.equal(fig.j.armR.rotation.x, held);
  run(fig, rest, 80);
  assert.ok(Math.abs(fig.j.hip.rotation.x) < 1e-6 && Math.abs(fig.j.legL.rotation.x) < 1e-3);
});

test('every pose keeps the joints finite', () => {
  const looks = [{}, { hair: 5, beard: true, armor: 'a_dragon', extra: 'x_wings' }, { hair: 9, build: 7, armor: 'a_fur' }];
  const states = [
    { speed: 9, grounded: true, mode: 'foot', weapon: 'knives' },
    { speed: 0, grounded: false, mode: 'foot', atk: 1, vy: 12, weapon: 'gun', pitch: 0.4 },
    { speed: 0, grounded: false, mode: 'foot', vy: -30 },
    { speed: 3, grounded: true, mode: 'swim', salute: 0.2, guard: 1, atk: 0.3 },
    { speed: 14, grounded: false, mode: 'foot', fly: true, wings: true, atk: 0.5 },
    { speed: 20, grounded: true, mode: 'board', touch: 1 },
    { speed: 30, grounded: true, mode: 'ride', touch: -1, guard: 2 },
    { speed: 30, grounded: true, mode: 'dragon' },
    {},
  ];
  for (const look of looks) {
    const fig = makeBlockFigure(look);
    for (const state of states) {
      run(fig, state, 30);
      assert.ok(finiteJoints(fig), `${JSON.stringify(look)} ${JSON.stringify(state)}`);
    }
  }
});

test('the guard disc, the aimed hold and the power-up wings', () => {
  const fig = makeBlockFigure({ extra: 'x_wings' });
  animateBlockFigure(fig, { ...rest, guard: 0.35 }, 1 / 60);
  assert.ok(fig.bar.visible && near(fig.bar.scale.x, 0.7) && near(fig.bar.material.opacity, 0.28));
  animateBlockFigure(fig, { ...rest, guard: 2 }, 1 / 60);
  assert.ok(near(fig.bar.scale.x, 1.25) && near(fig.bar.material.opacity, 0.4));
  animateBlockFigure(fig, rest, 1 / 60);
  assert.ok(!fig.bar.visible);
  // An aimed weapon points along the look pitch: the arm chain plus the hand.
  const aim = { ...rest, weapon: 'gun', pitch: 0.5 };
  run(fig, aim, 60);
  const total = fig.j.armR.rotation.x + fig.j.elbowR.rotation.x + fig.j.hand.rotation.x;
  assert.ok(near(total, 0.5, 1e-4));
  // Wings grow in by min(1, 6·dt) a frame and push the cosmetic ones aside.
  const k = makeBlockFigure({ extra: 'x_wings' });
  run(k, { ...rest, wings: true }, 10);
  assert.ok(near(k.pwk, 1 - (1 - 0.1) ** 10));
  assert.ok(k.pw.every((w) => w.visible) && k.wings.every((w) => !w.visible));
});
