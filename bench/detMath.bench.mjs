// Calls per second of each deterministic function against the engine's own
// Math version, over arguments in the ranges the simulation uses (plus a few
// harder ranges). Prints figures; asserts nothing.
// Run with `node bench/detMath.bench.mjs` (BENCH_MS sets the time per case).
import * as detMath from '../page/base/detMath.js';

const budget = Number(process.env.BENCH_MS ?? 300); // ms per measurement
const SIZE = 4096;

// A fixed pseudo-random sample per case, so runs compare like with like.
let state = 20240607;
function next() {
  state = (state + 0x6d2b79f5) | 0;
  let t = Math.imul(state ^ (state >>> 15), state | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
function sample(make) {
  const a = new Float64Array(SIZE);
  for (let i = 0; i < SIZE; i++) a[i] = make();
  return a;
}

const cases = [
  ['sin', 1, () => (next() * 2 - 1) * 10, 'in [-10, 10]'],
  ['sin', 1, () => (next() * 2 - 1) * 1e6, 'in [-1e6, 1e6]'],
  ['sin', 1, () => (next() * 2 - 1) * 1e300, 'huge (Payne-Hanek)'],
  ['cos', 1, () => (next() * 2 - 1) * 10, 'in [-10, 10]'],
  ['tan', 1, () => (next() * 2 - 1) * 10, 'in [-10, 10]'],
  ['atan', 1, () => (next() * 2 - 1) * 10, 'in [-10, 10]'],
  ['atan2', 2, () => (next() * 2 - 1) * 100, 'both in [-100, 100]'],
  ['asin', 1, () => next() * 2 - 1, 'in [-1, 1]'],
  ['acos', 1, () => next() * 2 - 1, 'in [-1, 1]'],
  ['exp', 1, () => (next() * 2 - 1) * 20, 'in [-20, 20]'],
  ['log', 1, () => next() * 1000, 'in [0, 1000]'],
  ['pow', 2, () => next() * 10, 'base [0, 10], exponent [0, 10]'],
  ['hypot', 2, () => (next() * 2 - 1) * 100, 'two in [-100, 100]'],
  ['hypot', 3, () => (next() * 2 - 1) * 100, 'three in [-100, 100]'],
];

// One compiled loop per function and arity keeps every call site
// monomorphic, as it is in real code.
function makeLoop(arity) {
  const call = ['f(a[i])', 'f(a[i], b[i])', 'f(a[i], b[i], c[i])'][arity - 1];
  // eslint-disable-next-line no-new-func
  return new Function('f', 'a', 'b', 'c', 'n', `
    let sink = 0;
    for (let r = 0; r < n; r++) for (let i = 0; i < a.length; i++) sink += ${call};
    return sink;`);
}

function callsPerSecond(f, arity, a, b, c) {
  const loop = makeLoop(arity);
  // Warm up with short calls so the loop is optimised as a whole function
  // rather than replaced mid-run, as hot simulation code would be.
  for (let i = 0; i < 200; i++) loop(f, a, b, c, 1);
  let rounds = 1;
  for (;;) {
    const t0 = process.hrtime.bigint();
    loop(f, a, b, c, rounds);
    const ms = Number(process.hrtime.bigint() - t0) / 1e6;
    if (ms >= budget) return (rounds * a.length) / (ms / 1000);
    rounds = Math.max(rounds * 2, Math.ceil((rounds * budget * 1.1) / Math.max(ms, 1e-3)));
  }
}

const fmt = (v) => `${(v / 1e6).toFixed(1).padStart(7)} M/s`;
console.log(`node ${process.version}; ${budget} ms per figure`);
console.log(`${'function'.padEnd(8)} ${'arguments'.padEnd(32)} ${'detMath'.padStart(11)} ${'Math'.padStart(11)}  ratio`);
for (const [name, arity, make, note] of cases) {
  const a = sample(make);
  const b = sample(make);
  const c = sample(make);
  const ours = callsPerSecond(detMath[name], arity, a, b, c);
  const theirs = callsPerSecond(Math[name], arity, a, b, c);
  console.log(`${name.padEnd(8)} ${note.padEnd(32)} ${fmt(ours)} ${fmt(theirs)}  ${(ours / theirs).toFixed(2)}`);
}
