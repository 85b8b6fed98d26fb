// Surface nets over a distance field, sampled finely only in a band around
// the surface: a coarse pass every COARSE cells finds the blocks the surface
// can reach, the rest of the grid only needs its sign. Vertices are then
// pulled onto the zero set, which surface nets alone leave up to half a cell
// off.
import { fieldGradient } from './fieldGradient.js';

const COARSE = 4; // fine cells per coarse cell
const EDGES = [[0, 1], [2, 3], [4, 5], [6, 7], [0, 2], [1, 3], [4, 6], [5, 7], [0, 4], [1, 5], [2, 6], [3, 7]];

function sampleBand(sdf, [x0, y0, z0, x1, y1, z1], h) {
  const C = COARSE;
  const ncx = Math.ceil((x1 - x0) / (h * C)), ncy = Math.ceil((y1 - y0) / (h * C)), ncz = Math.ceil((z1 - z0) / (h * C));
  const nx = ncx * C + 1, ny = ncy * C + 1, nz = ncz * C + 1;
  const F = new Float32Array(nx * ny * nz).fill(NaN);
  const cx = ncx + 1, cy = ncy + 1;
  const coarse = new Float32Array(cx * cy * (ncz + 1));
  for (let k = 0; k <= ncz; k++) for (let j = 0; j < cy; j++) for (let i = 0; i < cx; i++) {
    coarse[(k * cy + j) * cx + i] = sdf(x0 + i * C * h, y0 + j * C * h, z0 + k * C * h);
  }
  // a block whose corners are all farther than this cannot hold the surface
  const band = C * h * Math.sqrt(3) * 1.3;
  for (let k = 0; k < ncz; k++) for (let j = 0; j < ncy; j++) for (let i = 0; i < ncx; i++) {
    let nearest = Infinity, sign = 0;
    for (let c = 0; c < 8; c++) {
      const v = coarse[((k + (c >> 2 & 1)) * cy + j + (c >> 1 & 1)) * cx + i + (c & 1)];
      nearest = Math.min(nearest, Math.abs(v));
      sign += v < 0 ? -1 : 1;
    }
    const near = nearest < band || Math.abs(sign) !== 8;
    for (let kk = 0; kk <= C; kk++) for (let jj = 0; jj <= C; jj++) for (let ii = 0; ii <= C; ii++) {
      const I = i * C + ii, J = j * C + jj, K = k * C + kk;
      const id = (K * ny + J) * nx + I;
      if (!Number.isNaN(F[id])) continue;
      F[id] = near ? sdf(x0 + I * h, y0 + J * h, z0 + K * h) : sign > 0 ? 1 : -1;
    }
  }
  return { F, nx, ny, nz };
}

export function surfaceNets(sdf, bounds, h) {
  const [x0, y0, z0] = bounds;
  const { F, nx, ny, nz } = sampleBand(sdf, bounds, h);
  const idx = (i, j, k) => (k * ny + j) * nx + i;
  const cidx = (i, j, k) => (k * (ny - 1) + j) * (nx - 1) + i;
  const cellVert = new Int32Array((nx - 1) * (ny - 1) * (nz - 1)).fill(-1);
  const verts = [];
  const cv = new Float32Array(8);
  for (let k = 0; k < nz - 1; k++) for (let j = 0; j < ny - 1; j++) for (let i = 0; i < nx - 1; i++) {
    let mask = 0;
    for (let c = 0; c < 8; c++) {
      cv[c] = F[idx(i + (c & 1), j + (c >> 1 & 1), k + (c >> 2 & 1))];
      if (cv[c] < 0) mask |= 1 << c;
    }
    if (mask === 0 || mask === 255) continue;
    let sx = 0, sy = 0, sz = 0, n = 0;
    for (const [a, b] of EDGES) {
      const va = cv[a], vb = cv[b];
      if ((va < 0) === (vb < 0)) continue;
      const t = va / (va - vb);
      sx += (a & 1) + ((b & 1) - (a & 1)) * t;
      sy += (a >> 1 & 1) + ((b >> 1 & 1) - (a >> 1 & 1)) * t;
      sz += (a >> 2 & 1) + ((b >> 2 & 1) - (a >> 2 & 1)) * t;
      n++;
    }
    cellVert[cidx(i, j, k)] = verts.length / 3;
    verts.push(x0 + (i + sx / n) * h, y0 + (j + sy / n) * h, z0 + (k + sz / n) * h);
  }
  // one quad across every grid edge the surface crosses, wound outward
  const quads = [];
  const emit = (inside, a, b, c, d) => { if (inside) quads.push(a, b, c, d); else quads.push(a, d, c, b); };
  for (let k = 1; k < nz - 1; k++) for (let j = 1; j < ny - 1; j++) for (let i = 1; i < nx - 1; i++) {
    const inside = F[idx(i, j, k)] < 0;
    if ((F[idx(i + 1, j, k)] < 0) !== inside) emit(inside, cellVert[cidx(i, j - 1, k - 1)], cellVert[cidx(i, j, k - 1)], cellVert[cidx(i, j, k)], cellVert[cidx(i, j - 1, k)]);
    if ((F[idx(i, j + 1, k)] < 0) !== inside) emit(inside, cellVert[cidx(i - 1, j, k - 1)], cellVert[cidx(i - 1, j, k)], cellVert[cidx(i, j, k)], cellVert[cidx(i, j, k - 1)]);
    if ((F[idx(i, j, k + 1)] < 0) !== inside) emit(inside, cellVert[cidx(i - 1, j - 1, k)], cellVert[cidx(i, j - 1, k)], cellVert[cidx(i, j, k)], cellVert[cidx(i - 1, j, k)]);
  }
  const P = new Float32Array(verts);
  for (let v = 0; v < P.length; v += 3) {
    let x = P[v], y = P[v + 1], z = P[v + 2];
    for (let it = 0; it < 3; it++) {
      const d = sdf(x, y, z);
      if (Math.abs(d) < 1e-5) break;
      const g = fieldGradient(sdf, x, y, z, h * 0.25);
      // a step of at most one cell: thin parts must not jump to the far side
      const step = Math.max(-h, Math.min(h, d / Math.max(g[3], 0.3)));
      x -= g[0] * step; y -= g[1] * step; z -= g[2] * step;
    }
    P[v] = x; P[v + 1] = y; P[v + 2] = z;
  }
  // split each quad along its shorter diagonal, which keeps creases straight
  const tris = [];
  const d2 = (a, b) => (P[3 * a] - P[3 * b]) ** 2 + (P[3 * a + 1] - P[3 * b + 1]) ** 2 + (P[3 * a + 2] - P[3 * b + 2]) ** 2;
  for (let q = 0; q < quads.length; q += 4) {
    const a = quads[q], b = quads[q + 1], c = quads[q + 2], d = quads[q + 3];
    if (d2(a, c) <= d2(b, d)) tris.push(a, b, c, a, c, d); else tris.push(a, b, d, b, c, d);
  }
  return { positions: P, indices: new Uint32Array(tris) };
}
