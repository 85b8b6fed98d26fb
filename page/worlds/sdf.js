// Signed-distance building blocks, negative inside. They serve collision as
// well as meshing, so they take plain numbers and allocate nothing.

// Polynomial smooth minimum: the union with a fillet of width k. A width of
// zero or less is the sharp union (the formula would divide by zero).
export function smin(a, b, k) {
  if (!(k > 0)) return a < b ? a : b;
  const d = a - b;
  const h = Math.max(k - Math.abs(d), 0) / k;
  return Math.min(a, b) - h * h * k * 0.25;
}

export const smax = (a, b, k) => -smin(-a, -b, k);

// Point relative to the centre. A bound rather than an exact distance, but
// exact on the surface, which is all the mesher and contact tests need.
export function ellipsoid(px, py, pz, rx, ry, rz) {
  const ax = px / rx;
  const ay = py / ry;
  const az = pz / rz;
  const bx = ax / rx;
  const by = ay / ry;
  const bz = az / rz;
  const k0 = Math.sqrt(ax * ax + ay * ay + az * az);
  const k1 = Math.sqrt(bx * bx + by * by + bz * bz);
  if (k1 < 1e-9) return -Math.min(rx, ry, rz);
  return (k0 * (k0 - 1)) / k1;
}

// Round cone from a (radius ra) to b (radius rb).
export function limb(px, py, pz, ax, ay, az, bx, by, bz, ra, rb = ra) {
  const ex = bx - ax;
  const ey = by - ay;
  const ez = bz - az;
  const qx = px - ax;
  const qy = py - ay;
  const qz = pz - az;
  const ee = ex * ex + ey * ey + ez * ez;
  let t = ee > 0 ? (qx * ex + qy * ey + qz * ez) / ee : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const dx = qx - ex * t;
  const dy = qy - ey * t;
  const dz = qz - ez * t;
  return Math.sqrt(dx * dx + dy * dy + dz * dz) - (ra + (rb - ra) * t);
}

// Box of half-sizes h centred on the origin, edges rounded by r.
export function roundBox(px, py, pz, hx, hy, hz, r = 0) {
  const qx = Math.abs(px) - hx + r;
  const qy = Math.abs(py) - hy + r;
  const qz = Math.abs(pz) - hz + r;
  const ox = Math.max(qx, 0);
  const oy = Math.max(qy, 0);
  const oz = Math.max(qz, 0);
  return Math.sqrt(ox * ox + oy * oy + oz * oz) + Math.min(Math.max(qx, qy, qz), 0) - r;
}
