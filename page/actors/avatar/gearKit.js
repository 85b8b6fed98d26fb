import {
  BufferAttribute, Color, DoubleSide, MeshBasicMaterial, MeshStandardMaterial,
} from 'three';
import { mergeGeometries } from 'three/addons/utils/BufferGeometryUtils.js';
import { MeshKit } from '../../worlds/MeshKit.js';

// Gear is modelled with the MeshKit under keys "finish|#rrggbb" and baked
// into one geometry per finish with the colours as vertex colours, so all
// the pieces that follow one bone in one finish are one draw call whatever
// their colours. Baked geometries are kept by a key of everything they
// depend on and shared by every avatar.

// The finishes a piece can have; each avatar gets its own copy of each (its
// materials turn transparent on their own while it is invisible).
const finishes = Object.freeze({
  cloth: () => new MeshStandardMaterial({ vertexColors: true, roughness: 0.82, metalness: 0.02 }),
  metal: () => new MeshStandardMaterial({ vertexColors: true, roughness: 0.32, metalness: 0.78 }),
  glow: () => new MeshBasicMaterial({ vertexColors: true }),
  glass: () => new MeshStandardMaterial({
    vertexColors: true, roughness: 0.2, metalness: 0.1, transparent: true, opacity: 0.5, depthWrite: false, side: DoubleSide,
  }),
  sheer: () => new MeshStandardMaterial({
    vertexColors: true, roughness: 0.5, transparent: true, opacity: 0.72, depthWrite: false, side: DoubleSide,
  }),
});
export const finishNames = Object.freeze(Object.keys(finishes));

export function gearMaterials() {
  const out = {};
  for (const name of finishNames) out[name] = finishes[name]();
  return out;
}

const _c = new Color();

// kit → {finish: geometry} with a linear vertex colour per key.
export function bake(kit) {
  const parts = {};
  for (const key of kit.buffers.keys()) {
    const [finish, hex] = key.split('|');
    const g = kit.geo(key);
    const n = g.getAttribute('position').count;
    if (n === 0) continue;
    _c.set(hex ?? '#ffffff');
    const col = new Float32Array(n * 3);
    for (let i = 0; i < n; i++) {
      col[3 * i] = _c.r;
      col[3 * i + 1] = _c.g;
      col[3 * i + 2] = _c.b;
    }
    g.setAttribute('color', new BufferAttribute(col, 3));
    (parts[finish] ??= []).push(g);
  }
  const out = {};
  for (const finish of Object.keys(parts)) {
    out[finish] = parts[finish].length === 1 ? parts[finish][0] : mergeGeometries(parts[finish]);
    out[finish].computeBoundingSphere();
  }
  return out;
}

const baked = new Map();
// The baked geometries of `key`, built by model(kit) on first need.
// Geometries an avatar draws are worn (see `wear`).
export function cachedGear(key, model) {
  let g = baked.get(key);
  if (!g) {
    const kit = new MeshKit();
    model(kit);
    g = Object.freeze(bake(kit));
    baked.set(key, g);
  }
  return g;
}

// How many avatars wear each cached {finish: geometry} set. The last one to
// go frees the set's GPU copies: every bot of a match has its own look, and
// a menu left open restarts its race with new ones for hours. The geometries
// stay cached, so the next wearer only uploads them again when first drawn.
const wearers = new Map();

export function wear(av, geos) {
  wearers.set(geos, (wearers.get(geos) ?? 0) + 1);
  (av.worn ??= []).push(geos);
  return geos;
}

export function takeOff(av) {
  for (const geos of av.worn ?? []) {
    const n = wearers.get(geos) - 1;
    wearers.set(geos, n);
    if (n === 0) for (const g of Object.values(geos)) g.dispose();
  }
  av.worn = null;
}

// An elliptic band about the vertical through (cx, cz), radii rx and rz,
// from y0 to y1, bulging out by `bulge` at mid-height; smooth normals.
export function band(kit, key, cx, cz, rx, rz, y0, y1, bulge = 0, sides = 28) {
  const b = kit.buffer(key);
  const rows = bulge ? 4 : 1;
  const first = b.p.length / 3;
  for (let j = 0; j <= rows; j++) {
    const f = j / rows;
    const y = y0 + (y1 - y0) * f;
    const push = bulge * Math.sin(Math.PI * f);
    const ny = bulge ? -Math.cos(Math.PI * f) * 0.8 : 0;
    for (let i = 0; i <= sides; i++) {
      const a = (2 * Math.PI * i) / sides;
      const ca = Math.cos(a);
      const sa = Math.sin(a);
      kit.vert(b, cx + (rx + push) * ca, y, cz + (rz + push) * sa, ca / rx, ny / Math.max(rx, rz), sa / rz);
    }
  }
  for (let j = 0; j < rows; j++) {
    for (let i = 0; i < sides; i++) {
      const q = first + j * (sides + 1) + i;
      const u = q + sides + 1;
      kit.tri(b, q, u, u + 1);
      kit.tri(b, q, u + 1, q + 1);
    }
  }
  return kit;
}

// A tapering horn or spike from a through the points, radius r at the base
// down to a point: a chain of frusta.
export function taper(kit, key, points, r, sides = 8) {
  const n = points.length - 1;
  for (let i = 0; i < n; i++) {
    kit.cyl(key, points[i], points[i + 1], r * (1 - i / n), r * (1 - (i + 1) / n) + 0.001, sides, i === 0 ? 1 : 0);
  }
  return kit;
}

// A closed loop of points around an ellipse, for tubes.
export function loop(cx, cy, cz, rx, rz, steps = 24, tilt = 0) {
  const out = [];
  for (let i = 0; i <= steps; i++) {
    const a = (2 * Math.PI * i) / steps;
    const x = rx * Math.cos(a);
    out.push([cx + x * Math.cos(tilt), cy + x * Math.sin(tilt), cz + rz * Math.sin(a)]);
  }
  return out;
}
