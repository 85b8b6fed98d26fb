import { clamp } from '../base/math.js';
import { closest, topAt } from './footprint.js';
import { worldLimits } from './worldLimits.js';

const { probeReach, fieldGradStep, fieldPushMax, fieldPasses } = worldLimits;

const _q = { x: 0, z: 0, inside: false };
const _n = { x: 0, y: 0, z: 0 };

// Outward normal of a distance field at (x, y, z), by central differences,
// into _n. A flat spot (no usable gradient) counts as facing up.
function fieldNormal(sd, x, y, z) {
  const e = fieldGradStep;
  const gx = sd(x + e, y, z) - sd(x - e, y, z);
  const gy = sd(x, y + e, z) - sd(x, y - e, z);
  const gz = sd(x, y, z + e) - sd(x, y, z - e);
  const len = Math.sqrt(gx * gx + gy * gy + gz * gz);
  if (len < 1e-6 || !(len < Infinity)) {
    _n.x = 0;
    _n.y = 1;
    _n.z = 0;
  } else {
    _n.x = gx / len;
    _n.y = gy / len;
    _n.z = gz / len;
  }
  return _n;
}

// Sphere collision, after every substep of swimming, flying, mech and dragon
// bodies. The sphere of radius rad3 sits on pos (its centre rad3 above).
// Returns the last chunk touched, the terrain record, or null.
export function collide3(world, body) {
  const pos = body.pos;
  const vel = body.vel;
  const R = body.rad3;
  let hit = null;
  const list = world._slots[0];
  const count = world.grid.gather(pos.x, pos.z, R + probeReach, list);
  for (let i = 0; i < count; i++) {
    const c = list[i];
    if (!c.alive) continue;
    const cy = pos.y + R;
    const q = closest(c, pos.x, pos.z, _q);
    const f = topAt(c, q.x, q.z);
    const bottom = f - c.thick;
    const nx = pos.x - q.x;
    const ny = cy - clamp(cy, bottom, f);
    const nz = pos.z - q.z;
    const u = Math.sqrt(nx * nx + ny * ny + nz * nz);
    if (u >= R) continue;
    hit = c;
    if (u < 1e-4) {
      // Centre inside the solid: out through the nearer face.
      pos.y = f - cy < cy - bottom ? f : bottom - 2 * R;
      vel.y = 0;
      continue;
    }
    const k = (R - u) / u;
    pos.x += nx * k;
    pos.y += ny * k;
    pos.z += nz * k;
    const vn = (vel.x * nx + vel.y * ny + vel.z * nz) / u;
    if (vn < 0) {
      vel.x -= (nx / u) * vn;
      vel.y -= (ny / u) * vn;
      vel.z -= (nz / u) * vn;
    }
  }
  const field = world.field;
  if (field && typeof field.sd === 'function') {
    const sd = field.sd;
    for (let pass = 0; pass < fieldPasses; pass++) {
      const cx = pos.x;
      const cy = pos.y + R;
      const cz = pos.z;
      const d = sd(cx, cy, cz);
      if (!(d < R)) break;
      const n = fieldNormal(sd, cx, cy, cz);
      const push = Math.min(R - d, fieldPushMax);
      pos.x += n.x * push;
      pos.y += n.y * push;
      pos.z += n.z * push;
      const vn = vel.x * n.x + vel.y * n.y + vel.z * n.z;
      if (vn < 0) {
        vel.x -= n.x * vn;
        vel.y -= n.y * vn;
        vel.z -= n.z * vn;
      }
      if (hit === null) hit = world.fieldHit;
    }
  }
  const floor = world.floor;
  if (floor !== null && pos.y < floor.y) {
    pos.y = floor.y;
    if (vel.y < 0) vel.y = 0;
  }
  return hit;
}
