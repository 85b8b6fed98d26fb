import { vertexNormals } from './vertexNormals.js';

// Naive surface nets: one vertex per grid cell that the surface crosses, at
// the mean of the crossing points on its edges, and one quad per crossed grid
// edge joining the four cells around it. Smooth, closed where the field is
// closed. Plain typed arrays and no three.js, so a worker can run it and
// hand the buffers over.

// Corner c of a cell is at offset (c & 1, c >> 1 & 1, c >> 2 & 1); the twelve
// edges as corner pairs: four along x, four along y, four along z.
const EDGES = [0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7];
// Sample clamp: a NaN or infinite sample would turn a crossing into NaN, so
// NaN counts as outside and infinities as very far.
const BIG = 1e30;
const corner = new Float64Array(8);

const axis = (p, i) => {
  if (p == null) return NaN;
  if (p.length !== undefined) return p[i];
  return i === 0 ? p.x : i === 1 ? p.y : p.z;
};

function grow(array, need) {
  if (need <= array.length) return array;
  const next = new array.constructor(Math.max(need, array.length * 2));
  next.set(array);
  return next;
}

// min and max are [x, y, z] or {x, y, z}; cell is the grid step. Returns
// { position, normal, index } (index 16-bit when the vertices allow).
export function surfaceNets(sdf, min, max, cell) {
  const x0 = axis(min, 0);
  const y0 = axis(min, 1);
  const z0 = axis(min, 2);
  const nx = Math.max(2, Math.ceil((axis(max, 0) - x0) / cell) + 1);
  const ny = Math.max(2, Math.ceil((axis(max, 1) - y0) / cell) + 1);
  const nz = Math.max(2, Math.ceil((axis(max, 2) - z0) / cell) + 1);
  // A zero, negative or non-finite cell or box has no grid to sample.
  if (!(cell > 0) || !Number.isFinite(nx + ny + nz + x0 + y0 + z0)) return finish(new Float32Array(0), new Uint32Array(0));

  const sy = nx;
  const sz = nx * ny;
  const field = new Float64Array(nx * ny * nz);
  let p = 0;
  for (let k = 0; k < nz; k++) {
    const z = z0 + k * cell;
    for (let j = 0; j < ny; j++) {
      const y = y0 + j * cell;
      for (let i = 0; i < nx; i++) {
        let v = sdf(x0 + i * cell, y, z);
        if (!(v > -BIG && v < BIG)) v = v < 0 ? -BIG : BIG;
        field[p++] = v;
      }
    }
  }

  const cx = nx - 1;
  const cxy = cx * (ny - 1);
  const cellVert = new Int32Array(cxy * (nz - 1)).fill(-1);
  let pos = new Float32Array(4096);
  let count = 0;
  for (let k = 0; k < nz - 1; k++) {
    for (let j = 0; j < ny - 1; j++) {
      for (let i = 0; i < nx - 1; i++) {
        const g = i + j * sy + k * sz;
        let mask = 0;
        for (let c = 0; c < 8; c++) {
          const v = field[g + (c & 1) + ((c >> 1) & 1) * sy + (c >> 2) * sz];
          corner[c] = v;
          if (v < 0) mask |= 1 << c;
        }
        if (mask === 0 || mask === 255) continue;
        let mx = 0;
        let my = 0;
        let mz = 0;
        let n = 0;
        for (let e = 0; e < 24; e += 2) {
          const c0 = EDGES[e];
          const c1 = EDGES[e + 1];
          const a = corner[c0];
          const b = corner[c1];
          if (a < 0 === b < 0) continue;
          const t = a / (a - b);
          const ax = c0 & 1;
          const ay = (c0 >> 1) & 1;
          const az = c0 >> 2;
          mx += ax + ((c1 & 1) - ax) * t;
          my += ay + (((c1 >> 1) & 1) - ay) * t;
          mz += az + ((c1 >> 2) - az) * t;
          n++;
        }
        pos = grow(pos, count * 3 + 3);
        pos[count * 3] = x0 + (i + mx / n) * cell;
        pos[count * 3 + 1] = y0 + (j + my / n) * cell;
        pos[count * 3 + 2] = z0 + (k + mz / n) * cell;
        cellVert[i + j * cx + k * cxy] = count++;
      }
    }
  }

  let index = new Uint32Array(8192);
  let ni = 0;
  // Adds the quad of cells q0..q3 (wound so its normal runs along +axis),
  // flipped when the edge starts outside, so faces point inside → outside.
  const quad = (inside, q0, q1, q2, q3) => {
    index = grow(index, ni + 6);
    const a = cellVert[q0];
    const b = cellVert[q1];
    const c = cellVert[q2];
    const d = cellVert[q3];
    if (inside) {
      index[ni] = a; index[ni + 1] = b; index[ni + 2] = c;
      index[ni + 3] = a; index[ni + 4] = c; index[ni + 5] = d;
    } else {
      index[ni] = a; index[ni + 1] = c; index[ni + 2] = b;
      index[ni + 3] = a; index[ni + 4] = d; index[ni + 5] = c;
    }
    ni += 6;
  };
  for (let k = 0; k < nz; k++) {
    for (let j = 0; j < ny; j++) {
      for (let i = 0; i < nx; i++) {
        const g = i + j * sy + k * sz;
        const inside = field[g] < 0;
        const c = i + j * cx + k * cxy;
        const innerI = i > 0 && i < nx - 1;
        const innerJ = j > 0 && j < ny - 1;
        const innerK = k > 0 && k < nz - 1;
        if (i < nx - 1 && innerJ && innerK && inside !== field[g + 1] < 0) {
          quad(inside, c - cx - cxy, c - cxy, c, c - cx);
        }
        if (j < ny - 1 && innerI && innerK && inside !== field[g + sy] < 0) {
          quad(inside, c - 1 - cxy, c - 1, c, c - cxy);
        }
        if (k < nz - 1 && innerI && innerJ && inside !== field[g + sz] < 0) {
          quad(inside, c - 1 - cx, c - cx, c, c - 1);
        }
      }
    }
  }
  return finish(pos.slice(0, count * 3), index.slice(0, ni));
}

function finish(position, index) {
  const ix = position.length / 3 <= 65535 ? Uint16Array.from(index) : index;
  return { position, normal: vertexNormals(position, ix), index: ix };
}
