import { ellipsoid, limb, smin } from './sdf.js';
import { valueNoise3 } from './valueNoise.js';
import { meshField } from './meshField.js';

// Shapes written as short lists of primitives:
//   ["e", x, y, z, rx, ry = rx, rz = rx]          an ellipsoid
//   ["l", ax, ay, az, bx, by, bz, ra, rb = ra]   a round cone from a to b
// blended in list order with a smooth union, optionally roughened into fur.

const STRIDE = 9;

// The distance field and its bounding box, without meshing: what the mesher
// samples, and what a contact test could use.
export function composeField(primitives, k, options = {}) {
  const fur = options.fur ?? 0;
  const freq = options.freq ?? 14;
  const seed = options.seed ?? 1;
  const count = primitives.length;
  const kinds = new Uint8Array(count);
  const data = new Float64Array(count * STRIDE);
  const min = [Infinity, Infinity, Infinity];
  const max = [-Infinity, -Infinity, -Infinity];
  const reach = (x, y, z, r) => {
    min[0] = Math.min(min[0], x - r); max[0] = Math.max(max[0], x + r);
    min[1] = Math.min(min[1], y - r); max[1] = Math.max(max[1], y + r);
    min[2] = Math.min(min[2], z - r); max[2] = Math.max(max[2], z + r);
  };
  for (let n = 0; n < count; n++) {
    const p = primitives[n];
    const o = n * STRIDE;
    if (p[0] === 'e') {
      const rx = p[4];
      const ry = p[5] ?? rx;
      const rz = p[6] ?? rx;
      data.set([p[1], p[2], p[3], rx, ry, rz], o);
      min[0] = Math.min(min[0], p[1] - rx); max[0] = Math.max(max[0], p[1] + rx);
      min[1] = Math.min(min[1], p[2] - ry); max[1] = Math.max(max[1], p[2] + ry);
      min[2] = Math.min(min[2], p[3] - rz); max[2] = Math.max(max[2], p[3] + rz);
    } else {
      kinds[n] = 1;
      const ra = p[7];
      const rb = p[8] ?? ra;
      data.set([p[1], p[2], p[3], p[4], p[5], p[6], ra, rb], o);
      reach(p[1], p[2], p[3], Math.max(ra, rb));
      reach(p[4], p[5], p[6], Math.max(ra, rb));
    }
  }
  const pad = fur + 0.05;
  for (let a = 0; a < 3; a++) { min[a] -= pad; max[a] += pad; }

  const one = (n, x, y, z) => {
    const o = n * STRIDE;
    if (kinds[n] === 0) {
      return ellipsoid(x - data[o], y - data[o + 1], z - data[o + 2], data[o + 3], data[o + 4], data[o + 5]);
    }
    return limb(x, y, z, data[o], data[o + 1], data[o + 2], data[o + 3], data[o + 4], data[o + 5], data[o + 6], data[o + 7]);
  };
  const sdf = (x, y, z) => {
    let d = count > 0 ? one(0, x, y, z) : Infinity;
    for (let n = 1; n < count; n++) d = smin(d, one(n, x, y, z), k);
    if (fur !== 0) {
      const fx = x * freq;
      const fy = y * freq;
      const fz = z * freq;
      d += fur * (valueNoise3(fx, 0.55 * fy, fz, seed) + 0.5 * valueNoise3(2.3 * fx, 1.3 * fy, 2.3 * fz, seed + 3));
    }
    return d;
  };
  return { sdf, min, max };
}

export function composeShape(primitives, k, options = {}) {
  const { sdf, min, max } = composeField(primitives, k, options);
  if (primitives.length === 0) return meshField(sdf, [0, 0, 0], [0, 0, 0], 1);
  return meshField(sdf, min, max, options.cell ?? 0.022);
}
