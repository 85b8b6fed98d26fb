// Procedural geometry: meshes every prop and every creature kind once (what
// a page pays the first time each is shown), with the time, vertex and
// triangle counts of each, and the cost of one prop distance call, which is
// what collision pays. Prints figures; asserts nothing.
import { performance } from 'node:perf_hooks';
import { propMesh, propModels } from '../page/worlds/propModels.js';
import { creatureModel } from '../page/worlds/creatureModels.js';

const tris = (g) => (g.index ? g.index.count : g.attributes.position.count) / 3;
const row = (name, ms, verts, faces) =>
  console.log(`${name.padEnd(16)} ${ms.toFixed(0).padStart(6)} ms ${String(verts).padStart(8)} verts ${String(faces).padStart(8)} tris`);

let propMs = 0;
let propVerts = 0;
let propTris = 0;
console.log('props (meshed once each)');
propModels.forEach((m, i) => {
  const t = performance.now();
  const g = propMesh(i);
  const ms = performance.now() - t;
  propMs += ms;
  propVerts += g.attributes.position.count;
  propTris += tris(g);
  const family = i < 12 ? 'monument' : i < 14 ? 'arch' : i < 16 ? 'tunnel' : i < 24 ? 'rock' : 'cliff';
  row(`${i} ${family}`, ms, g.attributes.position.count, tris(g));
});
row('props total', propMs, propVerts, propTris);

// A creature's first model meshes its kind's shared parts; the counts are of
// those parts (each once), not of every mesh that reuses them.
let beastMs = 0;
let beastVerts = 0;
let beastTris = 0;
console.log('creatures (first model of each kind)');
for (const kind of ['bear', 'wolf', 'tiger', 'mammoth', 'dragon']) {
  const t = performance.now();
  const model = creatureModel(kind, kind === 'bear');
  const ms = performance.now() - t;
  const seen = new Set();
  model.root.traverse((o) => o.isMesh && seen.add(o.geometry));
  let verts = 0;
  let faces = 0;
  for (const g of seen) { verts += g.attributes.position.count; faces += tris(g); }
  beastMs += ms;
  beastVerts += verts;
  beastTris += faces;
  row(kind, ms, verts, faces);
}
row('creatures total', beastMs, beastVerts, beastTris);

const t = performance.now();
creatureModel('bear');
console.log(`a second bear (shared geometry): ${(performance.now() - t).toFixed(2)} ms`);
row('all total', propMs + beastMs, propVerts + beastVerts, propTris + beastTris);

// Collision evaluates prop distances after a bounding-sphere test.
for (const [name, i] of [['monument', 2], ['tunnel', 14], ['rock', 16], ['cliff', 24]]) {
  const m = propModels[i];
  const n = 2e5;
  let sink = 0;
  const t0 = performance.now();
  for (let k = 0; k < n; k++) sink += m.sdf((k % 97) * 0.3 - 14, (k % 89) * 0.5, (k % 83) * 0.3 - 12);
  const ns = ((performance.now() - t0) * 1e6) / n;
  console.log(`${name} distance: ${ns.toFixed(0)} ns a call${sink === 0 ? ' ' : ''}`);
}

const animated = creatureModel('dragon');
const t1 = performance.now();
for (let f = 0; f < 1000; f++) animated.animate(f / 60);
console.log(`dragon animate: ${(performance.now() - t1).toFixed(1)} µs a frame`); // 1000 frames: ms total = µs each
