// Character avatars: time to parse both embedded models, build time per
// avatar, the per-frame driver's microseconds per call for ten avatars in
// mixed states and the heap it leaves behind (run with --expose-gc for a
// clean figure), and the draw calls and triangles of one avatar. Uses the
// real models when they are built, else the small test figure.
import { existsSync, readFileSync } from 'node:fs';
import { loadFixture } from '../page/actors/avatar/avatarFixture.js';
import { animateAvatar } from '../page/actors/avatar/animateAvatar.js';
import { buildAvatar } from '../page/actors/avatar/buildAvatar.js';
import { loadCharacters } from '../page/actors/avatar/loadCharacters.js';

const models = new URL('../page/actors/models/', import.meta.url);
const real = existsSync(new URL('man.glb', models)) && existsSync(new URL('woman.glb', models));
const frames = Number(process.env.FRAMES ?? 3000);

let t0 = performance.now();
if (real) {
  const blobs = {
    man: readFileSync(new URL('man.glb', models)).toString('base64'),
    woman: readFileSync(new URL('woman.glb', models)).toString('base64'),
  };
  t0 = performance.now();
  await loadCharacters(blobs);
} else await loadFixture();
console.log(`models: ${real ? 'real' : 'test figure'}; load both ${(performance.now() - t0).toFixed(1)} ms`);

const roles = ['captain', 'architect', 'thief', 'shield', 'fighter'];
const weapons = ['knives', 'dynamite', 'stun', 'punch', 'armguards'];
const look = (i) => ({
  body: i % 2 ? 'woman' : 'man', role: roles[i % 5], c1: i < 5 ? '#d83a2f' : '#2f6fd8', c2: '#ffffff',
  build: i % 3, height: (i % 4) / 3, extra: i === 3 ? 'x_wings' : i === 7 ? 'x_cape' : undefined,
});
t0 = performance.now();
for (let i = 0; i < 10; i++) buildAvatar(look(i)); // fills the geometry caches
console.log(`first build of a look: ${((performance.now() - t0) / 10).toFixed(2)} ms per avatar`);
const builds = 200;
t0 = performance.now();
const avs = [];
for (let i = 0; i < builds; i++) avs.push(buildAvatar(look(i % 10)));
console.log(`build: ${((performance.now() - t0) / builds).toFixed(2)} ms per avatar (geometry caches warm)`);

const ten = avs.slice(0, 10);
avs.length = 0; // only the ten stay alive for the heap figure
const states = ten.map((_, i) => ({
  speed: 0, grounded: true, mode: 'foot', fly: false, wings: i === 3, atk: 0, vy: 0, salute: -1, guard: 0,
  frozen: false, weapon: weapons[i % 5], pitch: 0.1, touch: 0,
}));
function vary(s, f, i) {
  const p = (f + 37 * i) % 600;
  s.speed = p < 200 ? 7 : p < 350 ? 1.5 : 0;
  s.grounded = !(p > 450 && p < 520);
  s.vy = s.grounded ? 0 : 8 - (p - 450) * 0.3;
  s.atk = p % 60 < 20 ? 1 - (p % 60) / 20 : 0;
  s.guard = i === 3 && p > 520 ? 2 : 0;
  s.mode = i === 9 && p > 300 ? 'swim' : 'foot';
  s.fly = i === 3 && !s.grounded;
}
for (let f = 0; f < 300; f++) for (let i = 0; i < 10; i++) { vary(states[i], f, i); animateAvatar(ten[i], 1 / 60, states[i]); }
globalThis.gc?.();
const heap0 = process.memoryUsage().heapUsed;
t0 = performance.now();
for (let f = 0; f < frames; f++) {
  for (let i = 0; i < 10; i++) {
    vary(states[i], f, i);
    animateAvatar(ten[i], 1 / 60, states[i]);
  }
}
const us = ((performance.now() - t0) * 1000) / (frames * 10);
globalThis.gc?.();
const heap = process.memoryUsage().heapUsed - heap0;
console.log(`animateAvatar: ${us.toFixed(1)} µs per call; heap after ${frames * 10} calls ${(heap / 1024).toFixed(0)} KiB${globalThis.gc ? '' : ' (no --expose-gc)'}`);

// Draw calls as the renderer would issue them for the visible meshes (one
// per mesh and material group), shadows not counted.
for (let i = 0; i < 5; i++) {
  const av = ten[i];
  let calls = 0;
  let tris = 0;
  av.root.traverseVisible((o) => {
    if (!o.isMesh) return;
    calls += Array.isArray(o.material) ? o.material.length : 1;
    const g = o.geometry;
    tris += (g.index ? g.index.count : g.getAttribute('position').count) / 3;
  });
  console.log(`${look(i).role} (${look(i).body}, ${weapons[i]}): ${calls} draw calls, ${tris} triangles`);
}
