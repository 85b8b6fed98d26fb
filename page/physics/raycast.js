import { solidAtPoint, solidNearPoint } from './pointQueries.js';
import { worldLimits } from './worldLimits.js';

const { rayStep, losStep, losShort, losSpare, rayBisect, rayMaxT } = worldLimits;

// The sample point travels in a record, not as arguments (see pointQueries).
const _p = { x: 0, y: 0, z: 0, r: 0 };

const probe = (world, store) => (_p.r > 0 ? solidNearPoint(world, _p, store) : solidAtPoint(world, _p, store));

// Marches from the origin along (dx, dy, dz) in steps of `step` t units up to
// maxT and refines the first solid sample by bisection. With radius > 0 the
// ray is a sphere of that radius (metres) and a sample counts as solid when
// any solid comes within the radius. The origin itself is never tested.
// Writes {t, c, x, y, z} into out (x, y, z on the ray's axis) or returns
// null. A ray that goes nowhere (zero or non-finite direction, or a
// non-finite origin) meets nothing.
export function march(world, ox, oy, oz, dx, dy, dz, maxT, step, radius, store, out) {
  const len2 = dx * dx + dy * dy + dz * dz;
  if (!(len2 > 0 && len2 < Infinity)) return null;
  if (!(Math.abs(ox) < Infinity && Math.abs(oy) < Infinity && Math.abs(oz) < Infinity)) return null;
  const end = Math.min(maxT, rayMaxT); // NaN stays NaN and samples nothing
  _p.r = radius;
  let prev = 0;
  for (let t = step; t <= end; t += step) {
    _p.x = ox + dx * t;
    _p.y = oy + dy * t;
    _p.z = oz + dz * t;
    const c = probe(world, store);
    if (c === null) {
      prev = t;
      continue;
    }
    let lo = prev;
    let hi = t;
    for (let k = 0; k < rayBisect; k++) {
      const mid = (lo + hi) / 2;
      _p.x = ox + dx * mid;
      _p.y = oy + dy * mid;
      _p.z = oz + dz * mid;
      if (probe(world, store) !== null) hi = mid;
      else lo = mid;
    }
    out.t = lo;
    out.c = c;
    out.x = ox + dx * lo;
    out.y = oy + dy * lo;
    out.z = oz + dz * lo;
    return out;
  }
  return null;
}

export const raycast = (world, ox, oy, oz, dx, dy, dz, maxT, radius, store, out) =>
  march(world, ox, oy, oz, dx, dy, dz, maxT, rayStep, radius, store, out);

// Samples lie 1 m apart, so a solid thinner than that can slip between two.
export function los(world, ax, ay, az, bx, by, bz, store, scratch) {
  const dx = bx - ax;
  const dy = by - ay;
  const dz = bz - az;
  const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
  if (!(d >= losShort)) return d < losShort; // NaN sees nothing
  return march(world, ax, ay, az, dx / d, dy / d, dz / d, d - losSpare, losStep, 0, store, scratch) === null;
}
