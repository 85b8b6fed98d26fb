// Signed-distance shapes the bodies are modelled from, negative inside.
// Each shape is a function (x, y, z) with a `bounds` box [x0, y0, z0, x1, y1,
// z1] so the composer can skip parts far from the point being sampled.
import { norm, cross } from './vec.js';

export function smin(a, b, k) {
  if (!(k > 0)) return Math.min(a, b);
  const h = Math.max(k - Math.abs(a - b), 0) / k;
  return Math.min(a, b) - h * h * k * 0.25;
}
export const smax = (a, b, k) => -smin(-a, -b, k);

// Capsule with different end radii (exact distance). `t` gives the axial
// parameter, 0 at a and 1 at b, which zones and sleeves are measured by.
export function roundCone(a, b, r1, r2) {
  const bax = b[0] - a[0], bay = b[1] - a[1], baz = b[2] - a[2];
  const l2 = bax * bax + bay * bay + baz * baz;
  const rr = r1 - r2, a2 = l2 - rr * rr, il2 = 1 / l2;
  const f = (x, y, z) => {
    const pax = x - a[0], pay = y - a[1], paz = z - a[2];
    const yy = pax * bax + pay * bay + paz * baz, zz = yy - l2;
    const qx = pax * l2 - bax * yy, qy = pay * l2 - bay * yy, qz = paz * l2 - baz * yy;
    const x2 = qx * qx + qy * qy + qz * qz, y2 = yy * yy * l2, z2 = zz * zz * l2;
    const k = Math.sign(rr) * rr * rr * x2;
    if (Math.sign(zz) * a2 * z2 > k) return Math.sqrt(x2 + z2) * il2 - r2;
    if (Math.sign(yy) * a2 * y2 < k) return Math.sqrt(x2 + y2) * il2 - r1;
    return (Math.sqrt(x2 * a2 * il2) + yy * rr) * il2 - r1;
  };
  f.t = (x, y, z) => ((x - a[0]) * bax + (y - a[1]) * bay + (z - a[2]) * baz) * il2;
  f.bounds = [Math.min(a[0] - r1, b[0] - r2), Math.min(a[1] - r1, b[1] - r2), Math.min(a[2] - r1, b[2] - r2),
    Math.max(a[0] + r1, b[0] + r2), Math.max(a[1] + r1, b[1] + r2), Math.max(a[2] + r1, b[2] + r2)];
  return f;
}

// Ellipsoid (a bound, exact on the surface), optionally turned: axes are the
// unit directions of the three radii.
export function ellipsoid(c, r, axes) {
  const [ex, ey, ez] = axes || [[1, 0, 0], [0, 1, 0], [0, 0, 1]];
  const f = (x, y, z) => {
    const px = x - c[0], py = y - c[1], pz = z - c[2];
    const u = px * ex[0] + py * ex[1] + pz * ex[2];
    const v = px * ey[0] + py * ey[1] + pz * ey[2];
    const w = px * ez[0] + py * ez[1] + pz * ez[2];
    const a = u / r[0], b = v / r[1], cc = w / r[2];
    const k0 = Math.sqrt(a * a + b * b + cc * cc);
    const a2 = a / r[0], b2 = b / r[1], c2 = cc / r[2];
    const k1 = Math.sqrt(a2 * a2 + b2 * b2 + c2 * c2);
    if (k1 < 1e-9) return -Math.min(r[0], r[1], r[2]);
    return (k0 * (k0 - 1)) / k1;
  };
  const m = Math.max(...r);
  f.bounds = [c[0] - m, c[1] - m, c[2] - m, c[0] + m, c[1] + m, c[2] + m];
  return f;
}

// Axes for an ellipsoid whose first radius follows dir, its second as near
// to up as it can be.
export function frameAlong(dir, up) {
  const a = norm(dir), c = norm(cross(a, up));
  return [a, cross(c, a), c];
}

// A shape cut by a half-space (keep where plane(x, y, z) < 0), rounded by k.
export function clipped(f, plane, k) {
  const g = (x, y, z) => smax(f(x, y, z), plane(x, y, z), k);
  g.bounds = f.bounds;
  if (f.t) g.t = f.t;
  return g;
}

// A raised rim where the line g = 0 crosses a part's surface: clothing hems,
// cuffs and collars read as an edge instead of a colour change only.
// height and width in metres; g should grow about one metre per metre.
export function withRidge(f, g, height, width) {
  const r = (x, y, z) => {
    const e = g(x, y, z) / width;
    return f(x, y, z) - height * Math.exp(-e * e);
  };
  r.bounds = f.bounds.map((v, i) => v + (i < 3 ? -height : height));
  if (f.t) r.t = f.t;
  return r;
}

// Torso: a loft of super-elliptic cross-sections along y, Catmull-Rom
// between the rows. rows: [y, half width, front depth, back depth, z centre]
// in metres; p: the super-ellipse exponent (2 is an ellipse, higher is boxier).
export function loftY(rows, p) {
  const n = rows.length, y0 = rows[0][0], y1 = rows[n - 1][0];
  const params = (y) => {
    if (y <= y0) return rows[0];
    if (y >= y1) return rows[n - 1];
    let i = 0;
    while (rows[i + 1][0] < y) i++;
    const r0 = rows[Math.max(i - 1, 0)], r1 = rows[i], r2 = rows[i + 1], r3 = rows[Math.min(i + 2, n - 1)];
    const t = (y - r1[0]) / (r2[0] - r1[0]);
    const out = [y];
    for (let k = 1; k < 5; k++) {
      const p0 = r0[k], p1 = r1[k], p2 = r2[k], p3 = r3[k];
      out.push(0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t));
    }
    return out;
  };
  const f = (x, y, z) => {
    const [, a, bf, bb, zc] = params(y);
    const dz = z - zc, b = dz > 0 ? bf : bb;
    const u = Math.abs(x) / a, v = Math.abs(dz) / b;
    const nn = Math.pow(Math.pow(u, p) + Math.pow(v, p), 1 / p);
    let dxz;
    if (nn < 1e-6) dxz = -Math.min(a, b);
    else {
      // divide by the norm's gradient so the value is near a distance
      const s = Math.pow(nn, 1 - p);
      const g = Math.hypot((s * Math.pow(u, p - 1)) / a, (s * Math.pow(v, p - 1)) / b);
      dxz = Math.max((nn - 1) / Math.max(g, 1e-6), -Math.min(a, b));
    }
    const dy = Math.max(y0 - y, y - y1);
    return Math.hypot(Math.max(dxz, 0), Math.max(dy, 0)) + Math.min(Math.max(dxz, dy), 0);
  };
  let mx = 0, mz0 = 0, mz1 = 0;
  for (const r of rows) { mx = Math.max(mx, r[1]); mz1 = Math.max(mz1, r[4] + r[2]); mz0 = Math.min(mz0, r[4] - r[3]); }
  f.bounds = [-mx, y0, mz0, mx, y1, mz1];
  return f;
}
