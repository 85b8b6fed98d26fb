// Colour zones per triangle, with hard seams: every triangle takes the zone
// of the part nearest its centre, the zone borders are smoothed along the
// surface (a border that follows grid steps shows as a staircase), and
// vertices on a border are doubled so each side keeps its own colour.
import { fieldGradient } from './fieldGradient.js';
import { nearestPart } from './bodyField.js';

export const ZONES = Object.freeze(['skin', 'hair', 'brow', 'lips', 'lash', 'shirt', 'trim', 'pants', 'belt', 'shoe', 'sole']);

function zoneAt(uparts, x, y, z) {
  const p = uparts[nearestPart(uparts, x, y, z)];
  return typeof p.zone === 'function' ? p.zone(x, y, z) : p.zone;
}

function smoothBorders(P, indices, triZone, sdf, h) {
  const nv = P.length / 3, nt = indices.length / 3;
  const edgeTri = new Map();
  const key = (a, b) => (a < b ? a * nv + b : b * nv + a);
  const SHARED = -2e9;
  for (let t = 0; t < nt; t++) for (let k = 0; k < 3; k++) {
    const e = key(indices[3 * t + k], indices[3 * t + (k + 1) % 3]);
    const seen = edgeTri.get(e);
    if (seen === undefined) edgeTri.set(e, t);
    else if (seen >= 0) edgeTri.set(e, triZone[seen] !== triZone[t] ? -1 - t : SHARED);
  }
  const nb = new Map();
  for (const [e, v] of edgeTri) {
    if (v >= 0 || v === SHARED) continue;
    const a = Math.floor(e / nv), b = e % nv;
    if (!nb.has(a)) nb.set(a, []);
    if (!nb.has(b)) nb.set(b, []);
    nb.get(a).push(b); nb.get(b).push(a);
  }
  // only simple border chains; junctions of three zones stay put
  const seam = [...nb.entries()].filter(([, l]) => l.length === 2);
  const orig = new Float32Array(P), tmp = new Float32Array(seam.length * 3);
  for (let it = 0; it < 12; it++) {
    seam.forEach(([v, [a, b]], i) => {
      for (let k = 0; k < 3; k++) tmp[3 * i + k] = 0.5 * P[3 * v + k] + 0.25 * (P[3 * a + k] + P[3 * b + k]);
    });
    seam.forEach(([v], i) => {
      let x = tmp[3 * i], y = tmp[3 * i + 1], z = tmp[3 * i + 2];
      // stay within a fraction of a cell so no triangle folds over
      const dx = x - orig[3 * v], dy = y - orig[3 * v + 1], dz = z - orig[3 * v + 2];
      const l = Math.hypot(dx, dy, dz), lim = 0.6 * h;
      if (l > lim) { x = orig[3 * v] + dx * lim / l; y = orig[3 * v + 1] + dy * lim / l; z = orig[3 * v + 2] + dz * lim / l; }
      const d = sdf(x, y, z), g = fieldGradient(sdf, x, y, z);
      P[3 * v] = x - g[0] * d; P[3 * v + 1] = y - g[1] * d; P[3 * v + 2] = z - g[2] * d;
    });
  }
}

export function zoneSplit(body, positions, indices, h) {
  const uparts = body.parts.filter((p) => p.op === 'u');
  const nt = indices.length / 3;
  const triZone = new Uint8Array(nt);
  const P = new Float32Array(positions);
  for (let t = 0; t < nt; t++) {
    const a = 3 * indices[3 * t], b = 3 * indices[3 * t + 1], c = 3 * indices[3 * t + 2];
    const zone = zoneAt(uparts, (P[a] + P[b] + P[c]) / 3, (P[a + 1] + P[b + 1] + P[c + 1]) / 3, (P[a + 2] + P[b + 2] + P[c + 2]) / 3);
    triZone[t] = ZONES.indexOf(zone);
    if (triZone[t] === 255) throw new Error(`unknown zone "${zone}"`);
  }
  smoothBorders(P, indices, triZone, body.sdf, h);
  const copy = new Map();
  const pos = [], vZone = [];
  const out = new Uint32Array(indices.length);
  for (let t = 0; t < nt; t++) {
    const z = triZone[t];
    for (let k = 0; k < 3; k++) {
      const v = indices[3 * t + k], kk = v * 16 + z;
      let n = copy.get(kk);
      if (n === undefined) {
        n = pos.length / 3;
        copy.set(kk, n);
        pos.push(P[3 * v], P[3 * v + 1], P[3 * v + 2]);
        vZone.push(z);
      }
      out[3 * t + k] = n;
    }
  }
  return { positions: new Float32Array(pos), indices: out, vZone: new Uint8Array(vZone) };
}
