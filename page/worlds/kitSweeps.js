import { cos, sin } from '../base/detMath.js';

// The swept parts of the mesh kit: frusta, balls, tubes and lathes. Each
// ring is laid out with u × v along the axis so that quads run outwards.

const TAU = 2 * Math.PI;

// Points are [x, y, z] or {x, y, z}.
export const px = (p) => (p.length !== undefined ? p[0] : p.x);
export const py = (p) => (p.length !== undefined ? p[1] : p.y);
export const pz = (p) => (p.length !== undefined ? p[2] : p.z);

// A unit vector across axis (wx, wy, wz): from its cross product with +y, or
// with +x when the axis is nearly vertical.
function across(wx, wy, wz, out) {
  let ux;
  let uy;
  let uz;
  if (Math.abs(wy) >= 0.9) { ux = 0; uy = wz; uz = -wy; } // w × (1, 0, 0)
  else { ux = -wz; uy = 0; uz = wx; } // w × (0, 1, 0)
  const l = Math.sqrt(ux * ux + uy * uy + uz * uz);
  out[0] = ux / l; out[1] = uy / l; out[2] = uz / l;
  return out;
}

const cross = (a, b, out) => {
  const x = a[1] * b[2] - a[2] * b[1];
  const y = a[2] * b[0] - a[0] * b[2];
  const z = a[0] * b[1] - a[1] * b[0];
  out[0] = x; out[1] = y; out[2] = z;
  return out;
};

const unit = (v) => {
  const l = Math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (l > 0) { v[0] /= l; v[1] /= l; v[2] /= l; }
  return l;
};

// The ring of `sides` vertices around centre c; normals are the radial
// directions tilted by `slant` along the axis w.
function ring(kit, b, c, r, u, v, w, sides, slant) {
  const first = b.p.length / 3;
  for (let i = 0; i < sides; i++) {
    const t = (TAU * i) / sides;
    const ct = cos(t);
    const st = sin(t);
    const rx = u[0] * ct + v[0] * st;
    const ry = u[1] * ct + v[1] * st;
    const rz = u[2] * ct + v[2] * st;
    kit.vert(b, c[0] + rx * r, c[1] + ry * r, c[2] + rz * r, rx + w[0] * slant, ry + w[1] * slant, rz + w[2] * slant);
  }
  return first;
}

function joinRings(kit, b, r0, r1, sides) {
  for (let i = 0; i < sides; i++) {
    const j = (i + 1) % sides;
    kit.tri(b, r0 + i, r0 + j, r1 + j);
    kit.tri(b, r0 + i, r1 + j, r1 + i);
  }
}

// A flat disc; `out` tells whether it faces along +w or −w.
function disc(kit, b, c, r, u, v, w, sides, out) {
  const s = out ? 1 : -1;
  const centre = kit.vert(b, c[0], c[1], c[2], w[0] * s, w[1] * s, w[2] * s);
  const first = b.p.length / 3;
  for (let i = 0; i < sides; i++) {
    const t = (TAU * i) / sides;
    const ct = cos(t);
    const st = sin(t);
    kit.vert(b, c[0] + (u[0] * ct + v[0] * st) * r, c[1] + (u[1] * ct + v[1] * st) * r,
      c[2] + (u[2] * ct + v[2] * st) * r, w[0] * s, w[1] * s, w[2] * s);
  }
  for (let i = 0; i < sides; i++) {
    const j = (i + 1) % sides;
    if (out) kit.tri(b, centre, first + i, first + j);
    else kit.tri(b, centre, first + j, first + i);
  }
}

export function addCyl(kit, key, a, bEnd, ra, rb, sides, caps) {
  const A = [px(a), py(a), pz(a)];
  const B = [px(bEnd), py(bEnd), pz(bEnd)];
  const w = [B[0] - A[0], B[1] - A[1], B[2] - A[2]];
  const length = unit(w);
  if (!(length > 1e-9) || sides < 3) return; // no axis to build around
  const u = across(w[0], w[1], w[2], [0, 0, 0]);
  const v = cross(w, u, [0, 0, 0]);
  const b = kit.buffer(key);
  const slant = (ra - rb) / length;
  const r0 = ring(kit, b, A, ra, u, v, w, sides, slant);
  const r1 = ring(kit, b, B, rb, u, v, w, sides, slant);
  joinRings(kit, b, r0, r1, sides);
  if (caps & 1 && ra > 0) disc(kit, b, A, ra, u, v, w, sides, false);
  if (caps & 2 && rb > 0) disc(kit, b, B, rb, u, v, w, sides, true);
}

export function addBall(kit, key, x, y, z, r, sides, squash) {
  const b = kit.buffer(key);
  const around = Math.max(3, Math.round(sides));
  const rows = Math.max(2, Math.round(around / 2));
  const top = kit.vert(b, x, y + r * squash, z, 0, 1, 0);
  const first = b.p.length / 3;
  for (let j = 1; j < rows; j++) {
    const f = (Math.PI * j) / rows;
    const sf = sin(f);
    const cf = cos(f);
    for (let i = 0; i < around; i++) {
      const t = (TAU * i) / around;
      const ct = cos(t);
      const st = sin(t);
      // The squashed sphere's normal, scaled by squash so a flat disc works.
      kit.vert(b, x + r * sf * ct, y + r * cf * squash, z + r * sf * st, sf * ct * squash, cf, sf * st * squash);
    }
  }
  const bottom = kit.vert(b, x, y - r * squash, z, 0, -1, 0);
  for (let i = 0; i < around; i++) {
    const j = (i + 1) % around;
    kit.tri(b, top, first + j, first + i);
    for (let row = 0; row < rows - 2; row++) {
      const p = first + row * around;
      const q = p + around;
      kit.tri(b, p + i, p + j, q + j);
      kit.tri(b, p + i, q + j, q + i);
    }
    const last = first + (rows - 2) * around;
    kit.tri(b, last + i, last + j, bottom);
  }
}

export function addTube(kit, key, points, r, sides, round) {
  const P = [];
  for (const p of points) {
    const q = [px(p), py(p), pz(p)];
    const prev = P[P.length - 1];
    // Repeated points have no direction to carry the frame along.
    if (!prev || q[0] !== prev[0] || q[1] !== prev[1] || q[2] !== prev[2]) P.push(q);
  }
  if (P.length < 2) return;
  const n = P.length;
  const seg = (i) => {
    const d = [P[i + 1][0] - P[i][0], P[i + 1][1] - P[i][1], P[i + 1][2] - P[i][2]];
    unit(d);
    return d;
  };
  const b = kit.buffer(key);
  let u = null;
  const v = [0, 0, 0];
  let last = -1;
  for (let i = 0; i < n; i++) {
    let t;
    if (i === 0) t = seg(0);
    else if (i === n - 1) t = seg(n - 2);
    else {
      const d0 = seg(i - 1);
      const d1 = seg(i);
      t = [d0[0] + d1[0], d0[1] + d1[1], d0[2] + d1[2]];
      if (!(unit(t) > 1e-9)) t = d1; // a full turn back
    }
    if (!u) u = across(t[0], t[1], t[2], [0, 0, 0]);
    else {
      // Carry the frame: the previous across-vector with its part along the
      // new tangent removed, so the tube never twists.
      const k = u[0] * t[0] + u[1] * t[1] + u[2] * t[2];
      u[0] -= t[0] * k; u[1] -= t[1] * k; u[2] -= t[2] * k;
      if (!(unit(u) > 1e-6)) across(t[0], t[1], t[2], u);
    }
    cross(t, u, v);
    const first = ring(kit, b, P[i], r, u, v, t, sides, 0);
    if (last >= 0) joinRings(kit, b, last, first, sides);
    last = first;
  }
  if (round) {
    addBall(kit, key, P[0][0], P[0][1], P[0][2], r, Math.max(sides, 6), 1);
    addBall(kit, key, P[n - 1][0], P[n - 1][1], P[n - 1][2], r, Math.max(sides, 6), 1);
  }
}

export function addLathe(kit, key, profile, sides) {
  const n = profile.length;
  if (n < 2 || sides < 3) return;
  const b = kit.buffer(key);
  const first = b.p.length / 3;
  for (let k = 0; k < n; k++) {
    const p = profile[Math.max(0, k - 1)];
    const q = profile[Math.min(n - 1, k + 1)];
    // The profile's outward normal: its tangent (dr, dh) turned to (dh, −dr).
    let nr = q[1] - p[1];
    let ny = p[0] - q[0];
    const l = Math.sqrt(nr * nr + ny * ny);
    if (l > 0) { nr /= l; ny /= l; }
    const [radius, height] = profile[k];
    for (let i = 0; i < sides; i++) {
      const t = (TAU * i) / sides;
      const ct = cos(t);
      const st = sin(t);
      kit.vert(b, radius * ct, height, radius * st, nr * ct, ny, nr * st);
    }
  }
  for (let k = 0; k < n - 1; k++) {
    const p = first + k * sides;
    const q = p + sides;
    for (let i = 0; i < sides; i++) {
      const j = (i + 1) % sides;
      kit.tri(b, p + i, q + i, q + j);
      kit.tri(b, p + i, q + j, p + j);
    }
  }
}
