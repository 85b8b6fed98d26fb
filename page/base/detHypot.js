// hypot as an exactly compensated sum of squares.
// Part of detMath.js (see there for why and how these stay bit-identical).

const SPLIT = 134217729; // 2^27 + 1: splits a double into two 26-bit halves
const BIG = 2.037035976334486e90; // 2^300
const SMALL = 4.909093465297727e-91; // 2^-300
const UP = 4.149515568880993e180; // 2^600
const DOWN = 2.409919865102884e-181; // 2^-600

// The sum of squares as an unevaluated pair acc[0] + acc[1] (typed, so
// stores do not box).
const acc = new Float64Array(2);

// Adds v² exactly (Dekker's product, Knuth's two-sum).
function addSquare(v) {
  const p = v * v;
  const c = SPLIT * v;
  const vh = c - (c - v);
  const vl = v - vh;
  const pe = vh * vh - p + 2 * vh * vl + vl * vl;
  const hi = acc[0];
  const s = hi + p;
  const b = s - hi;
  const se = hi - (s - b) + (p - b);
  acc[0] = s;
  acc[1] += se + pe;
}

// √(acc[0] + acc[1]): the rounded root, corrected by one Newton step whose
// residual is computed exactly.
function rootOfSum() {
  const h = acc[0] + acc[1];
  const l = acc[1] - (h - acc[0]);
  const r = Math.sqrt(h);
  const rr = r * r;
  const c = SPLIT * r;
  const rh = c - (c - r);
  const rl = r - rh;
  const re = rh * rh - rr + 2 * rh * rl + rl * rl;
  return r + (h - rr - re + l) / (2 * r);
}

// Scaling by 2^∓600 keeps squares and their error terms in the normal range.
function scaleFor(m) {
  return m > BIG ? DOWN : m < SMALL ? UP : 1;
}

function hypot3(a, b, c) {
  a = Math.abs(a);
  b = Math.abs(b);
  c = Math.abs(c);
  if (a === Infinity || b === Infinity || c === Infinity) return Infinity;
  if (a !== a || b !== b || c !== c) return NaN;
  const m = Math.max(a, b, c);
  if (m === 0) return 0;
  const s = scaleFor(m);
  acc[0] = 0;
  acc[1] = 0;
  addSquare(a * s);
  addSquare(b * s);
  if (c !== 0) addSquare(c * s);
  return rootOfSum() / s;
}

// Math.hypot's contract: any number of arguments.
export function hypot(x, y, z) {
  const count = arguments.length;
  if (count === 2) return hypot3(+x, +y, 0);
  if (count === 3) return hypot3(+x, +y, +z);
  if (count === 1) return Math.abs(+x);
  if (count === 0) return 0;
  let inf = false;
  let nan = false;
  let m = 0;
  for (let i = 0; i < count; i++) {
    const v = Math.abs(+arguments[i]);
    if (v === Infinity) inf = true;
    else if (v !== v) nan = true;
    else if (v > m) m = v;
  }
  if (inf) return Infinity;
  if (nan) return NaN;
  if (m === 0) return 0;
  const s = scaleFor(m);
  acc[0] = 0;
  acc[1] = 0;
  for (let i = 0; i < count; i++) addSquare(Math.abs(+arguments[i]) * s);
  return rootOfSum() / s;
}
