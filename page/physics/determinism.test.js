import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';
import { cos, sin } from '../base/detMath.js';

// A small generated level: a field of boxes, ramps, cylinders and islands at
// varied heights, a few walls, a floor.
function level() {
  const w = new World('t');
  w.setFloor(-1);
  for (let i = 0; i < 8; i++) {
    for (let j = 0; j < 8; j++) {
      const o = { x: i * 7, z: j * 7, top: ((i * 5 + j * 3) % 4) * 0.3, thick: 2, nomesh: true };
      const k = (i + 2 * j) % 4;
      if (k === 0) w.addBox({ ...o, hx: 3, hz: 3, yaw: 0.1 * i });
      else if (k === 1) w.addBox({ ...o, hx: 2.5, hz: 3.4, dy: 0.8 });
      else if (k === 2) w.addCyl({ ...o, r: 3.2 });
      else w.addIsle({ ...o, r: 3, out: (dx, dz) => 1 + 0.1 * Math.sign(dx * dz), hf: (dx) => 0.02 * dx });
    }
  }
  for (let k = 0; k < 6; k++) w.addBox({ x: 3.5 + k * 7, z: 10.5, hx: 0.3, hz: 2, top: 3, thick: 4, walk: false, nomesh: true });
  return w;
}

const body = (i) => ({
  pos: { x: 3 + i * 6, y: 2, z: 3 + (i % 3) * 9 },
  vel: { x: 0, y: 0, z: 0 },
  rad: 0.42,
  hgt: 1.8,
  rad3: 0.9,
  grounded: false,
  ground: null,
  lastGround: null,
  hitWall: null,
  hitNx: 0,
  hitNz: 0,
});

// FNV-1a over the bits of every number.
function hasher() {
  const f = new Float64Array(1);
  const u = new Uint32Array(f.buffer);
  let h = 0x811c9dc5;
  const add = (v) => {
    f[0] = v;
    for (const word of u) h = Math.imul(h ^ word, 16777619) >>> 0;
  };
  return { add, value: () => h };
}

// 600 ticks of walkers and spheres, with a route and a nearest node every
// half second. With `view`, a chase camera's rays and constrain run between
// ticks as a frame would.
function run(view) {
  const w = level();
  w.constrain = (b) => {
    b.pos.x = Math.min(Math.max(b.pos.x, -5), 60);
  };
  const walkers = [0, 1, 2, 3, 4, 5].map(body);
  const flyers = [0, 1].map(body);
  const h = hasher();
  const route = [];
  const dt = 1 / 60;
  const probe = { pos: { x: 0, y: 0, z: 0 }, vel: { x: 0, y: 0, z: 0 }, rad: 0.3 };
  for (let tick = 0; tick < 600; tick++) {
    walkers.forEach((b, i) => {
      const a = tick * 0.013 + i;
      b.vel.x = 4 * cos(a);
      b.vel.z = 4 * sin(a * 0.7);
      b.vel.y -= 26 * dt;
      if (tick % 90 === i * 10 && b.grounded) b.vel.y = 10;
      const v = b.vel;
      const c = Math.max(1, Math.ceil((Math.sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * dt) / 0.34));
      for (let s = 0; s < c; s++) {
        const prevY = b.pos.y;
        const snap = b.grounded && v.y <= 0.01;
        b.pos.x += (v.x * dt) / c;
        b.pos.y += (v.y * dt) / c;
        b.pos.z += (v.z * dt) / c;
        w.collideFoot(b, prevY, snap);
      }
      w.constrain(b);
    });
    flyers.forEach((b, i) => {
      b.vel.x = 6 * sin(tick * 0.02 + i);
      b.vel.y = 2 * cos(tick * 0.03);
      b.vel.z = 5;
      for (let s = 0; s < 3; s++) {
        b.pos.x += (b.vel.x * dt) / 3;
        b.pos.y += (b.vel.y * dt) / 3;
        b.pos.z += (b.vel.z * dt) / 3;
        const hit = w.collide3(b);
        h.add(hit ? hit.id : -9);
      }
    });
    if (tick % 30 === 0) {
      for (const b of walkers) {
        const from = w.nearestNode(b.pos.x, b.pos.y, b.pos.z);
        const found = w.path(from, w.chunks[63], route);
        h.add(found ? found.length : -1);
        if (found) for (const n of found) h.add(n.id);
        h.add(w.los(b.pos.x, b.pos.y + 1.3, b.pos.z, 25, 2, 25) ? 1 : 0);
      }
    }
    for (const b of [...walkers, ...flyers]) {
      h.add(b.pos.x);
      h.add(b.pos.y);
      h.add(b.pos.z);
      h.add(b.ground ? b.ground.id : -9);
    }
    if (view) {
      const b = walkers[0];
      for (const [dx, dy, dz, len, r] of [
        [-0.7, 0.3, -0.6, 5.4, 0.4],
        [0.7, -0.05, 0.6, 160, 0.7],
      ]) {
        w.raycast(b.pos.x, b.pos.y + 1.62, b.pos.z, dx, dy, dz, len, r);
      }
      probe.pos.x = b.pos.x + 80;
      probe.pos.y = b.pos.y + 3;
      probe.pos.z = b.pos.z;
      w.constrain(probe);
      w.groundBelow(probe.pos.x, probe.pos.y, probe.pos.z);
    }
  }
  return h.value();
}

test('the same world and moves give the same state, camera queries or not', () => {
  const a = run(false);
  assert.equal(run(false), a);
  assert.equal(run(true), a);
});
