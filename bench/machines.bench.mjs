// Mounts, machines and the block figure: draw calls and triangles per model
// (an instanced mesh is one call drawing all its copies), build time, and
// the cost of one animation step. Prints figures; asserts nothing.
import { performance } from 'node:perf_hooks';
import { animateBlockFigure, makeBlockFigure } from '../page/actors/blockFigure.js';
import { animateMech } from '../page/actors/machines/animateMech.js';
import { companion } from '../page/actors/machines/companionModels.js';
import { hoverboard } from '../page/actors/machines/hoverboard.js';
import { mechDragon } from '../page/actors/machines/mechDragon.js';
import { mechModel } from '../page/actors/machines/mechModel.js';
import { podCraft } from '../page/actors/machines/podCraft.js';
import { mechTable } from '../page/match/tables/mechTable.js';

function counts(root) {
  let calls = 0;
  let tris = 0;
  root.traverseVisible((o) => {
    if (!o.isMesh) return;
    calls++;
    const g = o.geometry;
    tris += ((g.index ? g.index.count : g.attributes.position.count) / 3) * (o.isInstancedMesh ? o.count : 1);
  });
  return { calls, tris };
}

function time(fn, n) {
  fn();
  const t = performance.now();
  for (let i = 0; i < n; i++) fn(i);
  return (performance.now() - t) / n;
}

const looks = [
  ['figure plain', {}],
  ['figure captain', { role: 'captain', hair: 3, c1: '#d23a3a', c2: '#f2d24a' }],
  ['figure full', { role: 'fighter', extra: 'x_wings', armor: 'a_dragon', hair: 5, beard: true, finish: 'snow' }],
];
const actor = { yaw: 0, pitch: -0.1, atkAnim: 0 };
const models = [
  ...looks.map(([name, look]) => [name, () => makeBlockFigure(look), (f, i) => {
    animateBlockFigure(f, { speed: 6, grounded: true, mode: 'foot', atk: i % 90 < 20 ? 0.5 : 0, weapon: 'knives', pitch: 0 }, 1 / 60);
  }]),
  ['hoverboard', () => hoverboard('#3a6ad2'), null],
  ['falcon', () => companion('c_falcon'), null],
  ['tiger', () => companion('c_tiger'), null],
  ['pod craft', () => podCraft('#d23a3a', '#f2d24a'), (m) => { actor.yaw += 0.01; m.anim(1 / 60, 20, actor); }],
  ['mech dragon', () => mechDragon('#d23a3a', '#f2d24a'), (m) => { actor.yaw += 0.01; m.anim(1 / 60, 20, actor); }],
  ...mechTable.map((rec) => [rec.name.toLowerCase(), () => mechModel(rec, '#d23a3a', '#f2d24a'),
    (m, i) => animateMech(m, 1 / 60, 8, i % 200 < 100, i % 60 < 20 ? (i % 20) / 20 : 0)]),
];

console.log(`${'model'.padEnd(16)} ${'calls'.padStart(5)} ${'tris'.padStart(7)} ${'build ms'.padStart(9)} ${'anim µs'.padStart(8)}`);
for (const [name, build, anim] of models) {
  const model = build();
  const { calls, tris } = counts(model.root ?? model);
  const buildMs = time(build, 20);
  const animUs = anim ? time((i) => anim(model, i ?? 0), 20000) * 1000 : NaN;
  console.log(`${name.padEnd(16)} ${String(calls).padStart(5)} ${String(tris).padStart(7)} ${buildMs.toFixed(2).padStart(9)} ${(anim ? animUs.toFixed(2) : '-').padStart(8)}`);
}
