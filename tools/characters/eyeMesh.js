// An eyeball: a sphere looking along +z whose rings sit at the pupil's and
// the iris's edges, so the colours change crisply without a texture.
import { srgbToLinear } from './vertexColours.js';

const RINGS = Object.freeze([0, 8, 15, 26, 37, 55, 80, 110, 140, 180]); // degrees from the gaze
const PUPIL = 15, IRIS = 37; // degrees
const SEGMENTS = 14;
const SCLERA = Object.freeze([0.93, 0.91, 0.87]), PUPIL_COL = Object.freeze([0.03, 0.03, 0.03]); // sRGB

export function eyeMesh(centre, radius, iris) {
  const rings = RINGS.map((a) => (a * Math.PI) / 180);
  const pos = [], nrm = [], col = [], idx = [];
  const colourAt = (deg) => (deg < PUPIL ? PUPIL_COL : deg < IRIS ? iris : SCLERA);
  for (let r = 0; r < rings.length - 1; r++) {
    const a0 = rings[r], a1 = rings[r + 1];
    const c = colourAt(((a0 + a1) / 2) * 180 / Math.PI).map((v) => Math.round(srgbToLinear(v) * 255));
    const base = pos.length / 3;
    // each band has its own vertices so its colour does not bleed
    for (const a of [a0, a1]) for (let k = 0; k <= SEGMENTS; k++) {
      const ph = (k / SEGMENTS) * 2 * Math.PI;
      const n = [Math.sin(a) * Math.cos(ph), Math.sin(a) * Math.sin(ph), Math.cos(a)];
      pos.push(centre[0] + n[0] * radius, centre[1] + n[1] * radius, centre[2] + n[2] * radius);
      nrm.push(...n);
      col.push(...c, 255);
    }
    for (let k = 0; k < SEGMENTS; k++) {
      const i0 = base + k, i1 = i0 + 1, j0 = base + SEGMENTS + 1 + k, j1 = j0 + 1;
      if (r > 0) idx.push(i0, j0, i1);
      if (r < rings.length - 2) idx.push(i1, j0, j1);
    }
  }
  return { positions: new Float32Array(pos), normals: new Float32Array(nrm), colors: new Uint8Array(col), indices: new Uint16Array(idx) };
}
