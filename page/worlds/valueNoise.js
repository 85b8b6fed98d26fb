import { hash2, hash3 } from '../base/hash.js';

// Lattice value noise over the coordinate hashes, smoothed by t²(3 − 2t) so
// it is continuous with a continuous slope across cell borders. Values in
// [−1, 1]; at lattice points exactly 2·hash − 1.

export function valueNoise2(x, y, seed) {
  const i = Math.floor(x);
  const j = Math.floor(y);
  let u = x - i;
  let v = y - j;
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  const a = hash2(i, j, seed);
  const b = hash2(i + 1, j, seed);
  const c = hash2(i, j + 1, seed);
  const d = hash2(i + 1, j + 1, seed);
  const bottom = a + (b - a) * u;
  const top = c + (d - c) * u;
  return (bottom + (top - bottom) * v) * 2 - 1;
}

export function valueNoise3(x, y, z, seed) {
  const i = Math.floor(x);
  const j = Math.floor(y);
  const k = Math.floor(z);
  let u = x - i;
  let v = y - j;
  let w = z - k;
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  w = w * w * (3 - 2 * w);
  const a0 = hash3(i, j, k, seed);
  const b0 = hash3(i + 1, j, k, seed);
  const c0 = hash3(i, j + 1, k, seed);
  const d0 = hash3(i + 1, j + 1, k, seed);
  const a1 = hash3(i, j, k + 1, seed);
  const b1 = hash3(i + 1, j, k + 1, seed);
  const c1 = hash3(i, j + 1, k + 1, seed);
  const d1 = hash3(i + 1, j + 1, k + 1, seed);
  const e0 = a0 + (b0 - a0) * u;
  const f0 = c0 + (d0 - c0) * u;
  const e1 = a1 + (b1 - a1) * u;
  const f1 = c1 + (d1 - c1) * u;
  const g0 = e0 + (f0 - e0) * v;
  const g1 = e1 + (f1 - e1) * v;
  return (g0 + (g1 - g0) * w) * 2 - 1;
}

// Octave frequencies grow by repeated multiplication, not pow, so the sum is
// made of IEEE-exact steps only.
export function fbm2(x, y, seed, octaves = 4) {
  let sum = 0;
  let a = 0.5;
  let f = 1;
  for (let o = 0; o < octaves; o++) {
    sum += a * valueNoise2(x * f, y * f, seed + 17 * o);
    a *= 0.5;
    f *= 2.03;
  }
  return sum;
}

// Creases where the noise crosses zero: ridges for cliff grooves. [0, 1).
export function ridged2(x, y, seed, octaves = 3) {
  let sum = 0;
  let a = 0.5;
  let f = 1;
  for (let o = 0; o < octaves; o++) {
    sum += a * (1 - Math.abs(valueNoise2(x * f, y * f, seed + 17 * o)));
    a *= 0.5;
    f *= 2.1;
  }
  return sum;
}
