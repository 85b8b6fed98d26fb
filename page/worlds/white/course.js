import { cos, sin } from '../../base/detMath.js';
import { clamp, yawOf } from '../../base/math.js';
import { propModels } from '../propModels.js';
import { CEIL, CEIL_FLY, HOVER, SEG, YAW } from './courseShape.js';
import { SegmentCache, objectDistance } from './segments.js';

const hitNames = Object.freeze({
  cliffs: 'THE ICE CLIFFS', wall: 'THE VALLEY WALL', ice: 'THE ICE', built: 'A WALL',
});

// Pack statistics over living actors, refreshed at the start of every tick
// and of every respawn request. With nobody alive it keeps its last values.
export function refreshPack(PK, actors) {
  let n = 0;
  let sx = 0;
  let sz = 0;
  let sv = 0;
  let lead = -Infinity;
  for (const a of actors) {
    if (!a.alive) continue;
    n++;
    sx += a.pos.x;
    sz += a.pos.z;
    sv += a.mode === 'board' ? a.bs : 30;
    if (a.pos.x > lead) lead = a.pos.x;
  }
  PK.live = n; // this tick's count; n keeps the last non-empty one
  if (n === 0) return PK;
  PK.n = n;
  PK.x = sx / n;
  PK.z = sz / n;
  PK.v = sv / n;
  PK.lead = lead;
  let min = Infinity;
  for (const a of actors) if (a.alive && a.pos.x >= PK.x - 300 && a.pos.x < min) min = a.pos.x;
  PK.min = min === Infinity ? PK.x : min;
  return PK;
}

// The board course every board body and bot reads through `world.course`.
// `world` gives the built pieces and the hazard name; `match` the damage,
// effects and sounds (each optional).
export function makeCourse(shape, world, match) {
  const { cz, hw, H, lane } = shape;
  const segs = new SegmentCache(shape);
  const falls = []; // toppling monuments, owned by the hazards
  const PK = { x: 0, z: 0, v: 30, lead: 0, n: 0, min: 0, live: 0 };

  function solids(x, y, z) {
    const i0 = Math.floor(x / SEG);
    let best = 1e9;
    for (let i = i0 - 1; i <= i0 + 1; i++) {
      const objs = segs.get(i).objs;
      for (let k = 0; k < objs.length; k++) {
        const o = objs[k];
        const dx = x - o.x;
        const dy = y - o.cy;
        const dz = z - o.z;
        const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
        const v = d > o.R + 4 ? d - o.R : objectDistance(o, x, y, z);
        if (v < best) best = v;
      }
    }
    return best;
  }

  // Within `margin` of a toppling monument's footprint: .6 of its width to
  // either side across x, and from its foot along the fall for its length.
  function inFall(x, z, margin) {
    for (let k = 0; k < falls.length; k++) {
      const f = falls[k];
      const o = f.obj;
      if (Math.abs(x - o.x) > 0.6 * o.wd + margin) continue;
      const along = (z - o.z) * f.dir;
      if (along > -margin && along < f.len + margin) return true;
    }
    return false;
  }

  function blocked(x, y, z, margin) {
    if (Math.abs(z - cz(x)) > hw(x) - margin - 3) return true;
    if (H(x, z) > y + 5) return true;
    if (solids(x, y + 1, z) < margin) return true;
    return inFall(x, z, margin);
  }

  function draft(a) {
    const x = a.pos.x;
    return clamp((PK.lead - x - 30) / 350, 0, 0.3) + clamp((PK.x - x - 300) / 400, 0, 0.5) - clamp((x - PK.x - 120) / 600, 0, 0.12);
  }

  function freeLane(x0, x1, y, z) {
    let best = null;
    let bestD = Infinity;
    for (let k = 0; k <= 20; k++) {
      const u = (k - 10) / 10;
      let free = true;
      for (let x = x0; x <= x1 && free; x += 14) {
        const lz = lane(x, u);
        if (blocked(x, Math.max(y, H(x, lz) + HOVER), lz, 5)) free = false;
      }
      if (!free) continue;
      const z0 = lane(x0, u);
      const d = Math.abs(z0 - z);
      if (d < bestD) {
        bestD = d;
        best = z0;
      }
    }
    return best;
  }

  function collide(a, prevX, prevZ, step) {
    const p = a.pos;
    const v = a.vel;
    let hit = null;
    let nx = 0;
    let nz = 0;
    const c = cz(p.x);
    const S = hw(p.x) - 2;
    const w = p.z - c;
    if (w > S) {
      p.z = c + S;
      hit = 'cliffs';
      nx = 0;
      nz = -1;
    } else if (w < -S) {
      p.z = c - S;
      hit = 'cliffs';
      nx = 0;
      nz = 1;
    }
    let h = H(p.x, p.z);
    if (h + HOVER - p.y > 0.95 * step + 0.25) {
      const gx = (H(p.x + 1.5, p.z) - H(p.x - 1.5, p.z)) / 3;
      const gz = (H(p.x, p.z + 1.5) - H(p.x, p.z - 1.5)) / 3;
      const g = Math.sqrt(gx * gx + gz * gz);
      if (g > 1.05) {
        p.x = prevX;
        p.z = prevZ;
        h = H(p.x, p.z);
        hit = 'wall';
        nx = -gx / g;
        nz = -gz / g;
      }
    }
    if (p.y < h + HOVER) {
      p.y = h + HOVER;
      if (v.y < 0) v.y = 0;
    }
    // Where the ice itself rises above the ceiling (valley walls), the
    // ceiling gives way: a cap below the floor would pin the board inside
    // the slope, put back by the rise test on every step.
    const ceil = Math.max(a.flightAll || a.has('wings') ? CEIL_FLY : CEIL, h + HOVER);
    if (p.y > ceil) {
      p.y = ceil;
      if (v.y > 0) v.y = 0;
    }
    const D = solids(p.x, p.y + 0.9, p.z) - 1.2;
    if (D < 0) {
      const y = p.y + 0.9;
      const gx = solids(p.x + 0.5, y, p.z) - solids(p.x - 0.5, y, p.z);
      const gy = solids(p.x, y + 0.5, p.z) - solids(p.x, y - 0.5, p.z);
      const gz = solids(p.x, y, p.z + 0.5) - solids(p.x, y, p.z - 0.5);
      const g = Math.sqrt(gx * gx + gy * gy + gz * gz);
      if (g > 1e-9) {
        const push = (0.06 - D) / g;
        p.x += gx * push;
        p.z += gz * push;
        p.y = Math.max(h + HOVER, p.y + gy * push);
        const gh = Math.sqrt(gx * gx + gz * gz);
        if (gh > 1e-9) {
          hit = 'ice';
          nx = gx / gh;
          nz = gz / gh;
        }
      }
    }
    if (world.chunks.length > 0 && world.chunkAt(p.x, p.y + 0.9, p.z)) {
      p.x = prevX;
      p.z = prevZ;
      hit = 'built';
      nx = -1;
      nz = 0;
    }
    const hg = H(p.x, p.z);
    a.grounded = p.y - hg < 1.9;
    a.clear = p.y - hg;
    if (hit) onHit(a, hit, nx, nz);
  }

  function onHit(a, hit, nx, nz) {
    a.hitWall = hit;
    a.hitNx = nx;
    a.hitNz = nz;
    const fx = -sin(a.yaw);
    const fz = -cos(a.yaw);
    const d = fx * nx + fz * nz;
    if (d < 0) {
      let gx = fx - nx * d;
      let gz = fz - nz * d;
      if (Math.sqrt(gx * gx + gz * gz) < 0.35) gz = cz(a.pos.x) >= a.pos.z ? 1 : -1;
      if (gx < 0.25) gx = 0.25;
      a.yaw = yawOf(gx, gz);
    }
    if (a.hitCd > 0) return;
    a.hitCd = 0.8;
    const sev = Math.max(0, -d);
    world.hazardName = hitNames[hit];
    match?.damage(a, 4 + 0.5 * a.bs * sev, null, 'crash', false);
    a.bs = Math.max(16, a.bs * (1 - 0.6 * sev));
    if (sev > 0.5) a.stagger = Math.max(a.stagger, 0.4);
    match?.puff(a.pos.x, a.pos.y + 0.5, a.pos.z, '#dff6ff', 10, 4);
    match?.sfx('hit', a);
  }

  return {
    shape, segs, falls, PK,
    cz, hw, H, lane, solids, blocked, collide, draft, freeLane, inFall,
    YAW, CEIL, HOVER,
    fallLength: (o) => (propModels[o.m].max[1] - 4) * o.s,
  };
}
