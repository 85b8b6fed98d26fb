import { closest, contains, topAt } from './footprint.js';
import { worldLimits } from './worldLimits.js';

const { groundReach } = worldLimits;

const _q = { x: 0, z: 0, inside: false };
const _cell = { x: 0, z: 0, r: 0.01 }; // the candidates of a point

const floorHolds = (f, x, z) => f.test === null || f.test(x, z);

// Each query gathers its candidates into `store`, a scratch array of the
// caller's that only grows (see SpatialGrid.gather). The point comes in a
// record {x, y, z, r}: the ray march calls these hundreds of times per ray,
// and numbers passed as arguments to a call the engine does not inline are
// boxed, one small allocation each.

// The floor, or the first live chunk whose solid contains the point; a point
// exactly on a surface is outside it.
function chunkAtPoint(world, p, store) {
  const floor = world.floor;
  if (floor !== null && p.y < floor.y && floorHolds(floor, p.x, p.z)) return floor;
  _cell.x = p.x;
  _cell.z = p.z;
  const n = world.grid.gatherAt(_cell, store);
  for (let i = 0; i < n; i++) {
    const c = store[i];
    if (!c.alive || !contains(c, p.x, p.z)) continue;
    const h = topAt(c, p.x, p.z);
    if (p.y > h - c.thick && p.y < h) return c;
  }
  return null;
}

export function solidAtPoint(world, p, store) {
  const field = world.field;
  if (field && field.solid(p.x, p.y, p.z)) return world.fieldHit;
  return chunkAtPoint(world, p, store);
}

// The first solid within p.r of the point (a sphere probe), for thick rays:
// a chunk whose solid comes that close, the floor within p.r below, or the
// terrain by its distance function (by `solid` alone when it has none).
export function solidNearPoint(world, p, store) {
  const field = world.field;
  if (field) {
    if (typeof field.sd === 'function' ? field.sd(p.x, p.y, p.z) < p.r : field.solid(p.x, p.y, p.z)) return world.fieldHit;
  }
  const floor = world.floor;
  if (floor !== null && p.y - p.r < floor.y && floorHolds(floor, p.x, p.z)) return floor;
  const r2 = p.r * p.r;
  const n = world.grid.gatherAt(p, store);
  for (let i = 0; i < n; i++) {
    const c = store[i];
    if (!c.alive) continue;
    const q = closest(c, p.x, p.z, _q);
    const h = topAt(c, q.x, q.z);
    const b = h - c.thick;
    const gy = p.y > h ? p.y - h : p.y < b ? b - p.y : 0;
    const gx = p.x - q.x;
    const gz = p.z - q.z;
    if (gx * gx + gy * gy + gz * gz < r2) return c;
  }
  return null;
}

const _p = { x: 0, y: 0, z: 0, r: 0 };

function at(x, y, z) {
  _p.x = x;
  _p.y = y;
  _p.z = z;
  return _p;
}

export const chunkAt = (world, x, y, z, store) => chunkAtPoint(world, at(x, y, z), store);

export const solidAt = (world, x, y, z, store) => solidAtPoint(world, at(x, y, z), store);

// The highest support under (x, y, z): the floor where it holds, or a chunk
// whose footprint contains the point and whose surface is at most
// groundReach above it. Writes {y, c} into out, or returns null.
export function groundBelow(world, x, y, z, store, out) {
  let best = null;
  let bestY = -1e9;
  const floor = world.floor;
  if (floor !== null && floorHolds(floor, x, z)) {
    best = floor;
    bestY = floor.y;
  }
  const n = world.grid.gather(x, z, 0.01, store);
  for (let i = 0; i < n; i++) {
    const c = store[i];
    if (!c.alive || !contains(c, x, z)) continue;
    const a = topAt(c, x, z);
    if (a <= y + groundReach && a > bestY) {
      bestY = a;
      best = c;
    }
  }
  if (best === null) return null;
  out.y = bestY;
  out.c = best;
  return out;
}
