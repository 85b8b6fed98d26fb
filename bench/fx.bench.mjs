// The effects and the weather under load, per quality preset, in Node (the
// three.js objects are built without a renderer, so this is the page's own
// share of a frame: no upload, no drawing).
// 1. A full pool: every frame ten puffs, an explosion's burst, two rings,
//    four lines, a flash now and then, a shake and the snow. Prints the
//    frame cost (mean, 99th percentile) and the heap taken per frame over
//    40,000 such frames with no collection in between: about 0 when a frame
//    allocates nothing.
// 2. A heavy fight: a 5 v 5 brawl on the flat test world whose every puff,
//    ring, beam and shake reaches an effects system, one tick per frame.
//    Prints the effects' share of the frame, the most particles alive and
//    the heap after 600 and after all the frames (run with --expose-gc).
// Both check that no buffer grew past the preset's numbers.
//
//   node --expose-gc bench/fx.bench.mjs [frames]
import { PerspectiveCamera, Scene } from 'three';
import { Match } from '../page/match/Match.js';
import { brawl } from '../page/match/combat/brawl.js';
import { FxSystem } from '../page/present/fx/FxSystem.js';
import { Weather } from '../page/present/weather/Weather.js';
import { qualityPresets } from '../page/shell/qualityPresets.js';
import { registerTestWorlds } from '../page/worlds/testWorlds.js';

registerTestWorlds();
const frames = Number(process.argv[2] ?? 12000);
const dt = 1 / 60;

function heapMB() {
  globalThis.gc?.();
  globalThis.gc?.();
  return process.memoryUsage().heapUsed / 2 ** 20;
}

function spread(times, n) {
  const sorted = Float64Array.from(times.subarray(0, n)).sort();
  let sum = 0;
  for (let i = 0; i < n; i++) sum += times[i];
  return `mean ${(sum / n).toFixed(4)} ms  p99 ${sorted[Math.floor(0.99 * n)].toFixed(4)} ms`;
}

function withinBudget(fx, weather, preset) {
  const p = fx.pool;
  return p.pos.length === 3 * preset.particles && p.col.length === 3 * preset.particles && p.vel.length === 3 * preset.particles
    && p.life.length === preset.particles && p.live <= preset.particles && weather.box.length === 3 * preset.weather;
}

const wind = { x: 1.5, z: -0.5 };

// One heavy frame of effects, all colours as the match passes them.
function heavyFrame(fx, weather, camera, k) {
  for (let i = 0; i < 10; i++) fx.puff(i * 3, 1, k % 40, '#ff4040', 8, 4);
  fx.puff(0, 1, 0, '#ff8a2a', 34, 9);
  fx.ring(0, 1, 0, '#ff8a2a', 5.5);
  fx.ring(4, 0.1, 2, 0x3dff5a, 12);
  for (let i = 0; i < 4; i++) fx.line(i, 1.4, 0, i + 8, 1.4, 3, '#8fd0ff', 0.25);
  if (k % 30 === 0) fx.flash(10, 1, 10);
  fx.shake(0, 1, 0, 5.5);
  fx.update(dt);
  weather.update(dt, camera, wind);
}

const heapFrames = 40000; // long enough that the compiler's own work early on is lost in it
const times = new Float64Array(Math.max(frames, 3000));
const camera = new PerspectiveCamera(60, 1.6, 0.3, 9000);

// `n` heavy frames while riding (the weather box travels), each timed
// into `into` when given.
function heavyFrames(fx, weather, n, into) {
  for (let k = 0; k < n; k++) {
    camera.position.x += 0.6;
    const t0 = into ? performance.now() : 0;
    heavyFrame(fx, weather, camera, k);
    if (into) into[k] = performance.now() - t0;
  }
}

console.log('full pool, heavy frames');
for (const [name, preset] of Object.entries(qualityPresets)) {
  const scene = new Scene();
  const fx = new FxSystem(scene, preset);
  const weather = new Weather(scene, preset);
  weather.set('snow');
  fx.cam.set(0, 3, 12);
  fx.puff(0, 1, 0, '#ffffff', preset.particles, 9);
  heavyFrames(fx, weather, 20000, null); // warm: every path compiled and settled
  heavyFrames(fx, weather, 3000, times);
  globalThis.gc?.();
  const before = process.memoryUsage().heapUsed;
  heavyFrames(fx, weather, heapFrames, null);
  const grown = process.memoryUsage().heapUsed - before;
  console.log(`  ${name.padEnd(6)} ${preset.particles} particles, ${preset.weather} flakes: ${spread(times, 3000)}; `
    + `heap taken ${(grown / heapFrames).toFixed(1)} B a frame; within budget ${withinBudget(fx, weather, preset)}`);
  fx.dispose();
  weather.dispose();
}

console.log(`heavy fight, ${frames} frames of one tick`);
for (const name of ['low', 'ultra']) {
  const preset = qualityPresets[name];
  const scene = new Scene();
  const fx = new FxSystem(scene, preset);
  const weather = new Weather(scene, preset);
  weather.set('snow');
  const game = { fx, shake: (x, y, z, r) => fx.shake(x, y, z, r) };
  const m = brawl(new Match(game, { mode: 'watch', size: 5, world: 'test-flat', seed: 11, powerups: true }));
  m.begin();
  while (m.state !== 'play') m.update(dt);
  let peak = 0;
  let heapEarly = 0;
  let fxMs = 0;
  let tickMs = 0;
  for (let k = 0; k < frames; k++) {
    const t0 = performance.now();
    m.update(dt);
    const t1 = performance.now();
    const a = m.actors[k % m.actors.length];
    fx.cam.set(a.pos.x, a.pos.y + 3, a.pos.z + 6);
    camera.position.copy(fx.cam);
    fx.update(dt);
    weather.update(dt, camera, m.world.wind);
    times[k] = performance.now() - t1;
    tickMs += t1 - t0;
    fxMs += times[k];
    if (fx.pool.live > peak) peak = fx.pool.live;
    if (k === 599) heapEarly = heapMB();
  }
  const heapLate = heapMB();
  console.log(`  ${name.padEnd(6)} effects ${spread(times, frames)} (${((100 * fxMs) / (fxMs + tickMs)).toFixed(1)}% of tick + effects); `
    + `most alive ${peak} of ${preset.particles}; within budget ${withinBudget(fx, weather, preset)}`);
  if (globalThis.gc) console.log(`         heap after 600 frames ${heapEarly.toFixed(2)} MB, after ${frames} ${heapLate.toFixed(2)} MB`);
  m.dispose();
  fx.dispose();
  weather.dispose();
}
if (!globalThis.gc) console.log('heap figures after collection need node --expose-gc');
