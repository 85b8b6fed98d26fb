// Collision world and navigation speed on a generated world of about a
// thousand pieces: rates per second for the hot queries, and route-search
// latency across the map with its links cached (warm) and freshly rebuilt
// after a navigation change (cold).
//
//   node bench/physics.bench.mjs
import { performance } from 'node:perf_hooks';
import { World } from '../page/physics/World.js';

// A fixed little generator so every run measures the same world.
function lcg(seed) {
  let s = seed >>> 0;
  return () => ((s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296);
}

const COLS = 29;
const ROWS = 28;
const PITCH = 8; // m between piece centres

function makeWorld() {
  const rnd = lcg(12345);
  const w = new World('bench');
  w.setFloor(-12);
  w.floor.cave = true;
  const nodes = [];
  for (let i = 0; i < COLS; i++) {
    for (let j = 0; j < ROWS; j++) {
      const x = (i - COLS / 2) * PITCH + (rnd() - 0.5);
      const z = (j - ROWS / 2) * PITCH + (rnd() - 0.5);
      const top = 1.2 * Math.sin(i * 0.35) * Math.cos(j * 0.3) + (rnd() < 0.2 ? 0.5 : 0);
      const kind = (i * 3 + j * 7) % 10;
      const common = { x, z, top, thick: 2, nomesh: true };
      let c;
      if (kind < 5) c = w.addBox({ ...common, hx: 3 + rnd() * 0.8, hz: 3 + rnd() * 0.8, yaw: rnd() * 0.6 });
      else if (kind < 7) c = w.addBox({ ...common, hx: 2.6, hz: 3.8, dy: rnd() < 0.5 ? 1 : -1, yaw: rnd() * 0.4 });
      else if (kind < 9) c = w.addCyl({ ...common, r: 3.4 + rnd() * 0.5 });
      else {
        const lobes = 2 + Math.floor(rnd() * 3);
        c = w.addIsle({
          ...common,
          r: 3.3,
          out: (dx, dz) => 1 + 0.12 * Math.sin(lobes * Math.atan2(dz, dx)),
          hf: (dx, dz) => 0.05 * Math.cos(dx) * Math.cos(dz),
        });
      }
      nodes.push(c);
    }
  }
  // Walls standing on the corners between pieces.
  for (let k = 0; k < 200; k++) {
    const i = Math.floor(rnd() * (COLS - 1));
    const j = Math.floor(rnd() * (ROWS - 1));
    w.addBox({ x: (i - COLS / 2 + 0.5) * PITCH, z: (j - ROWS / 2 + 0.5) * PITCH, hx: 0.3, hz: 2, top: 4, thick: 6, yaw: rnd() * 3, walk: false, nomesh: true });
  }
  return { w, nodes, rnd };
}

function rate(name, n, fn) {
  for (let i = 0; i < Math.min(n, 2000); i++) fn(i); // warm up
  const t0 = performance.now();
  for (let i = 0; i < n; i++) fn(i);
  const ms = performance.now() - t0;
  console.log(`${name.padEnd(34)} ${Math.round((n / ms) * 1000).toLocaleString('en').padStart(12)} /s   ${((ms * 1000) / n).toFixed(2).padStart(8)} µs each`);
}

function latency(name, n, fn) {
  const times = new Float64Array(n);
  for (let i = 0; i < n; i++) {
    const t0 = performance.now();
    fn(i);
    times[i] = performance.now() - t0;
  }
  times.sort();
  const pick = (p) => times[Math.min(n - 1, Math.floor(p * n))].toFixed(3);
  console.log(`${name.padEnd(34)} p50 ${pick(0.5)} ms   p99 ${pick(0.99)} ms   max ${times[n - 1].toFixed(3)} ms`);
}

const { w, nodes, rnd } = makeWorld();
console.log(`world: ${w.chunks.length} pieces, ${nodes.length} navigation nodes and a cave floor`);

// Sample points fixed up front so the timed loops do nothing but query.
const N = 4096;
const px = new Float64Array(N);
const pz = new Float64Array(N);
const py = new Float64Array(N);
const dx = new Float64Array(N);
const dz = new Float64Array(N);
for (let i = 0; i < N; i++) {
  const c = nodes[Math.floor(rnd() * nodes.length)];
  px[i] = c.x + (rnd() - 0.5) * 7;
  pz[i] = c.z + (rnd() - 0.5) * 7;
  const g = w.groundBelow(px[i], 50, pz[i]);
  py[i] = g ? g.y : 0;
  const a = rnd() * Math.PI * 2;
  dx[i] = Math.cos(a);
  dz[i] = Math.sin(a);
}

const body = { pos: { x: 0, y: 0, z: 0 }, vel: { x: 4, y: 0, z: 0 }, rad: 0.42, hgt: 1.8, grounded: true, ground: null, lastGround: null, hitWall: null, hitNx: 0, hitNz: 0 };
rate('collideFoot', 400000, (i) => {
  const k = i & (N - 1);
  body.pos.x = px[k] + dx[k] * 0.1;
  body.pos.y = py[k] - 0.01;
  body.pos.z = pz[k] + dz[k] * 0.1;
  body.vel.y = 0;
  w.collideFoot(body, py[k], true);
});
const ball = { pos: { x: 0, y: 0, z: 0 }, vel: { x: 4, y: -1, z: 0 }, rad3: 0.9 };
rate('collide3', 400000, (i) => {
  const k = i & (N - 1);
  ball.pos.x = px[k];
  ball.pos.y = py[k] - 0.3;
  ball.pos.z = pz[k];
  w.collide3(ball);
});
rate('raycast 160 m, thin', 20000, (i) => {
  const k = i & (N - 1);
  w.raycast(px[k], py[k] + 1.6, pz[k], dx[k], 0.02, dz[k], 160);
});
rate('raycast 160 m, radius 0.7 (aim)', 20000, (i) => {
  const k = i & (N - 1);
  w.raycast(px[k], py[k] + 1.6, pz[k], dx[k], 0.02, dz[k], 160, 0.7);
});
rate('raycast 5.4 m, radius 0.4 (camera)', 100000, (i) => {
  const k = i & (N - 1);
  w.raycast(px[k], py[k] + 1.6, pz[k], -dx[k], 0.3, -dz[k], 5.4, 0.4);
});
rate('los, 5 to 60 m', 100000, (i) => {
  const k = i & (N - 1);
  const m = (k * 7 + 13) & (N - 1);
  w.los(px[k], py[k] + 1.3, pz[k], px[m], py[m] + 1.3, pz[m]);
});
rate('groundBelow', 1000000, (i) => {
  const k = i & (N - 1);
  w.groundBelow(px[k], py[k] + 0.6, pz[k]);
});
rate('nearestNode (45 m)', 100000, (i) => {
  const k = i & (N - 1);
  w.nearestNode(px[k], py[k], pz[k], 45);
});

// Routes between the two outer thirds of the map, so every one crosses it.
const west = nodes.filter((c) => c.x < -PITCH * COLS * 0.2);
const east = nodes.filter((c) => c.x > PITCH * COLS * 0.2);
const route = [];
let found = 0;
let hops = 0;
const pathPair = (i) => {
  const a = west[(i * 31) % west.length];
  const b = east[(i * 17 + 5) % east.length];
  if (w.path(a, b, route)) {
    found++;
    hops += route.length;
  }
};
for (let i = 0; i < 200; i++) pathPair(i); // builds every link once
latency('path across the map (warm)', 2000, pathPair);
console.log(`  ${found} of ${2200} routes found, ${(hops / Math.max(1, found)).toFixed(1)} nodes on average`);
latency('path after a navV change (cold)', 100, (i) => {
  w.navV++;
  pathPair(i);
});
