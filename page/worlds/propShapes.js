import { cos, sin } from '../base/detMath.js';
import { fixedRng } from './fixedRng.js';
import { ellipsoid, limb, roundBox, smax, smin } from './sdf.js';
import { ridged2, valueNoise2, valueNoise3 } from './valueNoise.js';

// The glacier's prop families. Each takes its index within the family and
// draws everything from its own fixed generator, so prop k is the same in
// every match. The distance functions feed collision: plain numbers only,
// nothing allocated per call. Model space: y up from the foot at y = −1.

const TAU = 2 * Math.PI;

// Ice monument: a leaning column of four limbs on a foot pad, a bulbous head,
// and horizontal limbs carved out of it.
export function iceMonument(k) {
  const G = fixedRng(1000 + 7919 * k);
  const ns = 2000 + k;
  const h = G.range(30, 78);
  const c = h * G.range(0.13, 0.2);
  const lean = G.range(0, TAU);
  const L = G.range(0.25, 0.6) * 0.45 * h;
  const lx = cos(lean);
  const lz = sin(lean);
  const fr = [0, 0.3, 0.58, 0.82, 1];
  const spine = new Float64Array(20); // x, y, z, radius per point
  for (let i = 0; i < 5; i++) {
    const f = fr[i];
    spine[4 * i] = lx * L * f * f;
    spine[4 * i + 1] = f * h;
    spine[4 * i + 2] = lz * L * f * f;
    spine[4 * i + 3] = c * (1 - 0.5 * f) * G.range(0.8, 1.2);
  }
  const f = c * G.range(0.75, 1.05);
  const hx = lx * (L + 0.5 * c);
  const hy = 0.98 * h;
  const hz = lz * (L + 0.5 * c);
  const grooves = G.int(2, 4);
  const groove = new Float64Array(grooves * 7); // a, b, radius
  for (let g = 0; g < grooves; g++) {
    const u = G.range(0.28, 0.8);
    const r = c * (1 - 0.5 * u) * G.range(0.38, 0.6);
    const turn = G.range(0, TAU);
    const dx = cos(turn) * 1.7 * c;
    const dz = sin(turn) * 1.7 * c;
    const px = lx * L * u * u;
    const pz = lz * L * u * u;
    const py = u * h;
    groove.set([px - dx, py + G.range(-3, 3), pz - dz, px + dx, py + G.range(-3, 3), pz + dz, r], 7 * g);
  }
  const kb = 0.5 * c;
  const kh = 0.4 * c;
  const sdf = (x, y, z) => {
    let d = limb(x, y, z, spine[0], spine[1], spine[2], spine[4], spine[5], spine[6], spine[3], spine[7]);
    for (let i = 1; i < 4; i++) {
      const o = 4 * i;
      d = smin(d, limb(x, y, z, spine[o], spine[o + 1], spine[o + 2], spine[o + 4], spine[o + 5], spine[o + 6], spine[o + 3], spine[o + 7]), kb);
    }
    d = smin(d, ellipsoid(x, y + 1, z, 1.55 * c, 0.5 * c, 1.55 * c), kb);
    d = smin(d, ellipsoid(x - hx, y - hy, z - hz, 1.5 * f, 0.9 * f, 1.5 * f), kh);
    for (let o = 0; o < groove.length; o += 7) {
      const cut = limb(x, y, z, groove[o], groove[o + 1], groove[o + 2], groove[o + 3], groove[o + 4], groove[o + 5], groove[o + 6]);
      d = smax(d, -cut, 2.2);
    }
    return d + valueNoise3(0.06 * x, 0.17 * y, 0.06 * z, ns) + 0.45 * valueNoise3(0.25 * x, 0.25 * y, 0.25 * z, ns);
  };
  const w = 1.7 * c + L + 4;
  return { sdf, min: [-w, -1, -w], max: [w, h + 1.4 * c + 3, w], cell: Math.max(0.7, h / 80), kind: 'ice', wd: 1.55 * c };
}

// Arch spanning z: two legs, two shoulders and a crown, all smoothly joined.
export function iceArch(k) {
  const G = fixedRng(500 + k);
  const ns = 2100 + k;
  const e = G.range(23, 30);
  const a = G.range(33, 39);
  const t = G.range(6, 8);
  const sdf = (x, y, z) => {
    let d = limb(x, y, z, 0, -2, e, 0, 0.75 * a, 0.72 * e, t, 0.8 * t);
    d = smin(d, limb(x, y, z, 0, -2, -e, 0, 0.75 * a, -0.72 * e, t, 0.8 * t), 4);
    d = smin(d, limb(x, y, z, 0, 0.75 * a, 0.72 * e, 0, a, 0.3 * e, 0.8 * t, 0.7 * t), 4);
    d = smin(d, limb(x, y, z, 0, 0.75 * a, -0.72 * e, 0, a, -0.3 * e, 0.8 * t, 0.7 * t), 4);
    d = smin(d, limb(x, y, z, 0, a, -0.3 * e, 0, a, 0.3 * e, 0.7 * t, 0.7 * t), 4);
    return d + 0.9 * valueNoise3(0.08 * x, 0.12 * y, 0.08 * z, ns) + 0.4 * valueNoise3(0.3 * x, 0.3 * y, 0.3 * z, ns);
  };
  return {
    sdf, min: [-(t + 4), -1, -(e + t + 4)], max: [t + 4, a + t + 3, e + t + 4],
    cell: 0.8, kind: 'ice', wd: e + t, gate: 13,
  };
}

// A leaning ice mass on a wide base with a tunnel bored through it along x.
export function tunnelBlock(k) {
  const G = fixedRng(700 + k);
  const ns = 2200 + k;
  const g = G.range(22, 27);
  const r = G.range(10, 12.5);
  const sdf = (x, y, z) => {
    const mass = smin(ellipsoid(x - 0.12 * y, y - 27, z, 11, 34, 27), ellipsoid(x, y + 1, z, 17, 6, 31), 6);
    const d = smax(mass, -limb(x, y, z, -30, g, 0, 30, g, 0, r, r), 3);
    return d + valueNoise3(0.06 * x, 0.15 * y, 0.06 * z, ns) + 0.45 * valueNoise3(0.25 * x, 0.25 * y, 0.25 * z, ns);
  };
  return { sdf, min: [-24, -1, -34], max: [26, 66, 34], cell: 0.9, kind: 'ice', wd: 30, gate: g };
}

// A faceted, leaning boulder: the largest of a ring of sloped planes.
export function rock(k) {
  const G = fixedRng(900 + k);
  const ns = 2300 + k;
  const h = G.range(9, 30);
  const c = h * G.range(0.28, 0.45);
  const lx = G.range(-0.3, 0.3);
  const lz = G.range(-0.3, 0.3);
  const count = G.int(5, 7);
  const face = new Float64Array(count * 4); // normal x, y, z, offset
  let widest = 0;
  for (let i = 0; i < count; i++) {
    const angle = (TAU * i) / count + G.range(-0.3, 0.3);
    const b = G.range(0.75, 1.1);
    const s = (c * b) / (h * G.range(0.75, 1.25));
    const l = Math.sqrt(1 + s * s);
    face.set([cos(angle) / l, s / l, sin(angle) / l, (c * b) / l], 4 * i);
    widest = Math.max(widest, b);
  }
  const sdf = (x, y, z) => {
    const qx = x - lx * y;
    const qz = z - lz * y;
    let d = -Infinity;
    for (let o = 0; o < face.length; o += 4) {
      d = Math.max(d, face[o] * qx + face[o + 1] * y + face[o + 2] * qz - face[o + 3]);
    }
    return d + 0.35 * valueNoise3(0.2 * x, 0.2 * y, 0.2 * z, ns) + 0.15 * valueNoise3(0.7 * x, 0.7 * y, 0.7 * z, ns);
  };
  const w = 1.25 * c + Math.max(Math.abs(lx), Math.abs(lz)) * 1.3 * h + 2;
  return { sdf, min: [-w, -1, -w], max: [w, 1.4 * h + 2, w], cell: Math.max(0.4, h / 60), kind: 'rock', wd: c * widest };
}

// A long, leaning rock wall along z, thinner and lower towards its ends,
// with a ragged top and vertical ridged grooves.
export function cliffFace(k) {
  const G = fixedRng(1100 + k);
  const ns = 2400 + k;
  const e = G.range(55, 85);
  const a = G.range(75, 115);
  const t = G.range(7, 10);
  const sdf = (x, y, z) => {
    const f = Math.abs(z) / e;
    let d = roundBox(x - 0.06 * y, y - a / 2 + 6, z, t * (1 - 0.35 * f), a / 2 + 6, e, 3);
    d = Math.max(d, y - (a * (1 - 0.3 * f * f) + 8 * valueNoise2(0.03 * z, 3, ns + 2)));
    d -= 3.2 * (ridged2(0.035 * y, 0.022 * z + 0.01 * x, ns, 3) - 0.5);
    return d + 0.5 * valueNoise3(0.2 * x, 0.2 * y, 0.2 * z, ns);
  };
  return { sdf, min: [-t - 14, -1, -(e + 6)], max: [t + 16, a + 10, e + 6], cell: 1.2, kind: 'rock', wd: e };
}
