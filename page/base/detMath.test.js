import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as det from './detMath.js';

// Node ships one engine, so this suite cannot run a second one. What makes
// detMath engine-independent is its construction (exact IEEE operations
// only, no Math transcendental inside); the pinned hashes below are what any
// other engine must reproduce bit for bit. (Bundled into headless Chromium
// 156, whose own Math disagrees with Node 20's in the last bit for a few
// percent of arguments, this file passes unchanged.)

const f64 = new Float64Array(1);
const u32 = new Uint32Array(f64.buffer);
const i64 = new BigInt64Array(f64.buffer);
const HI = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;

function fromWords(hi, lo) {
  u32[HI] = hi;
  u32[1 - HI] = lo;
  return f64[0];
}
// 2^e from its bits: the ** operator is only approximated by the language.
const pow2 = (e) => fromWords((e + 1023) << 20, 0);

// Doubles in sign-magnitude order mapped onto integers, so neighbours differ
// by one; ±0 coincide (signed zeros are checked by the special cases).
function ordinal(x) {
  f64[0] = x;
  const v = i64[0];
  return v < 0n ? -(v & 0x7fffffffffffffffn) : v;
}

function ulpsApart(a, b) {
  if (a !== a || b !== b) return a !== a && b !== b ? 0 : Infinity;
  const d = ordinal(a) - ordinal(b);
  return Number(d < 0n ? -d : d);
}

// Sample generators built from exact operations only, so every engine
// draws the very same arguments.
function mulberry(seed) {
  let s = seed | 0;
  return () => {
    s = (s + 0x6d2b79f5) | 0;
    let t = Math.imul(s ^ (s >>> 15), s | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const rnd = mulberry(0x5eed);
const uniform = (lo, hi) => () => lo + (hi - lo) * rnd();
const int = (lo, hi) => () => lo + Math.floor((hi - lo + 1) * rnd());
const sign = () => (rnd() < 0.5 ? -1 : 1);
// Random mantissa, exponent uniform in [lo, hi] (below -1022: subnormal).
const spread = (lo, hi, signed = true) => () => {
  const e = int(lo, hi)();
  const hiWord = (Math.max(e + 1023, 0) << 20) | Math.floor(rnd() * 0x100000);
  const v = fromWords(hiWord, Math.floor(rnd() * 4294967296));
  return signed ? sign() * v : v;
};
// Just off a multiple of π/2, where reduction loses the most bits.
const nearQuarter = (maxK) => () => int(1, maxK)() * (Math.PI / 2) * (1 + int(-4, 4)() * pow2(-52)) * sign();
const pair = (a, b) => () => [a(), b()];
const triple = (a, b, c) => () => [a(), b(), c()];

const PER_RANGE = 1500;
const ranges = {
  sin: [uniform(-10, 10), uniform(-1e6, 1e6), spread(-1074, 1023), nearQuarter(pow2(20)), nearQuarter(pow2(40))],
  cos: [uniform(-10, 10), uniform(-1e6, 1e6), spread(-1074, 1023), nearQuarter(pow2(20)), nearQuarter(pow2(40))],
  tan: [uniform(-10, 10), uniform(-1e6, 1e6), spread(-1074, 1023), nearQuarter(pow2(20))],
  atan: [uniform(-3, 3), spread(-1074, 1023)],
  atan2: [pair(uniform(-10, 10), uniform(-10, 10)), pair(spread(-1074, 1023), spread(-1074, 1023))],
  asin: [uniform(-1, 1), () => sign() * (1 - spread(-53, -1, false)())],
  acos: [uniform(-1, 1), () => sign() * (1 - spread(-53, -1, false)())],
  exp: [uniform(-745.2, 709.8), spread(-60, 3)],
  log: [spread(-1074, 1023, false), uniform(0.5, 2), () => 1 + spread(-52, -10)()],
  pow: [
    pair(spread(-20, 20, false), uniform(-20, 20)),
    pair(() => -uniform(0, 10)(), int(-40, 40)),
    pair(uniform(0.999, 1.001), uniform(-1e5, 1e5)),
    pair(uniform(0, 100), uniform(-300, 300)),
    pair(spread(-1074, 1023, false), uniform(-2, 2)),
  ],
  hypot: [
    pair(uniform(-10, 10), uniform(-10, 10)),
    pair(spread(-1074, 1023), spread(-1074, 1023)),
    triple(uniform(-100, 100), uniform(-100, 100), uniform(-100, 100)),
  ],
};
const samples = {};
for (const [name, gens] of Object.entries(ranges)) {
  samples[name] = [];
  for (const gen of gens) for (let i = 0; i < PER_RANGE; i++) samples[name].push([gen()].flat());
}

// FNV-1a over the result words; all NaNs count as one.
function hashOf(results) {
  let h = 0x811c9dc5;
  const mix = (w) => {
    for (let k = 0; k < 4; k++) h = Math.imul(h ^ ((w >>> (8 * k)) & 0xff), 0x01000193);
  };
  for (const r of results) {
    f64[0] = r === r ? r : NaN;
    mix(u32[1 - HI]);
    mix(u32[HI]);
  }
  return h >>> 0;
}

// The bits every engine must give; a change here means the results moved.
const pinned = {
  sin: 0x1045e56f,
  cos: 0xf9558636,
  tan: 0x7fd0ed0f,
  atan: 0x3d6aea58,
  atan2: 0xc4a17fdd,
  asin: 0xafbc4539,
  acos: 0xb9a337ec,
  exp: 0x56704306,
  log: 0x4600c6dd,
  pow: 0xf712e148,
  hypot: 0xcc89eb61,
};

test('every function stays within 2 ulps of Math and gives pinned bits in any call order', () => {
  const got = {};
  for (const name of Object.keys(pinned)) {
    const list = samples[name];
    const results = list.map((args) => det[name](...args));
    let worst = 0;
    let worstArgs = null;
    list.forEach((args, i) => {
      const d = ulpsApart(results[i], Math[name](...args));
      if (d > worst) {
        worst = d;
        worstArgs = args;
      }
    });
    assert.ok(worst <= 2, `${name}(${worstArgs}) is ${worst} ulps from Math`);
    // Scratch state must not leak from one call into the next.
    for (let i = list.length - 1; i >= 0; i--) {
      const again = det[name](...list[i]);
      if (!Object.is(again, results[i]) && !(again !== again && results[i] !== results[i])) {
        assert.fail(`${name}(${list[i]}) changed with the call order`);
      }
    }
    got[name] = hashOf(results);
  }
  assert.deepEqual(got, pinned);
});

// The doubles nearest a multiple of π/2 (70 and more bits cancel), below
// 2^19·π/2 and beyond, with their correctly rounded sin, cos and tan.
// Engines' own Math misses some of these by several ulps (Chromium 156's
// cos of the last one by 8), so they are checked against the truth.
const hardest = [
  [321307.9594422229, -1, -4.429600834596129e-17, 22575397588644696],
  [642615.9188844458, 8.859201669192259e-17, -1, -8.859201669192259e-17],
  [597708.4226977065, 1, -7.712882152453689e-16, -1296532191512703.8],
  [6381956970095103 * pow2(797), 1, -4.687165924254628e-19, -2133485385753704000],
];

test('reduction by π/2 keeps full precision at the hardest arguments', () => {
  for (const [x, s, c, t] of hardest) {
    for (const [got, want] of [[det.sin(x), s], [det.cos(x), c], [det.tan(x), t],
      [det.sin(-x), -s], [det.cos(-x), c], [det.tan(-x), -t]]) {
      assert.equal(got, want, `at ±${x}`);
    }
  }
});

const PI = Math.PI;
// [function, arguments, exact result]; compared with Object.is, so -0 ≠ +0.
const specials = [
  ['sin', [NaN], NaN], ['sin', [0], 0], ['sin', [-0], -0], ['sin', [Infinity], NaN], ['sin', [-Infinity], NaN],
  ['sin', [5e-324], 5e-324], ['sin', [-1e-300], -1e-300],
  ['cos', [NaN], NaN], ['cos', [0], 1], ['cos', [-0], 1], ['cos', [Infinity], NaN], ['cos', [-Infinity], NaN],
  ['tan', [NaN], NaN], ['tan', [0], 0], ['tan', [-0], -0], ['tan', [Infinity], NaN], ['tan', [-5e-324], -5e-324],
  ['atan', [NaN], NaN], ['atan', [0], 0], ['atan', [-0], -0], ['atan', [Infinity], PI / 2], ['atan', [-Infinity], -PI / 2],
  ['atan', [1], PI / 4], ['atan', [1e300], PI / 2],
  ['asin', [NaN], NaN], ['asin', [0], 0], ['asin', [-0], -0], ['asin', [1], PI / 2], ['asin', [-1], -PI / 2],
  ['asin', [1.0000000000000002], NaN], ['asin', [-Infinity], NaN],
  ['acos', [NaN], NaN], ['acos', [1], 0], ['acos', [-1], PI], ['acos', [0], PI / 2], ['acos', [-0], PI / 2],
  ['acos', [1.0000000000000002], NaN], ['acos', [Infinity], NaN],
  ['exp', [NaN], NaN], ['exp', [0], 1], ['exp', [-0], 1], ['exp', [Infinity], Infinity], ['exp', [-Infinity], 0],
  ['exp', [709.79], Infinity], ['exp', [-745.14], 0], ['exp', [-745.1332191019411], 5e-324],
  ['log', [NaN], NaN], ['log', [1], 0], ['log', [0], -Infinity], ['log', [-0], -Infinity], ['log', [-1], NaN],
  ['log', [-Infinity], NaN], ['log', [Infinity], Infinity], ['log', [-5e-324], NaN],
  // atan2 quadrants, axes and signed zeros
  ['atan2', [0, 0], 0], ['atan2', [-0, 0], -0], ['atan2', [0, -0], PI], ['atan2', [-0, -0], -PI],
  ['atan2', [0, -1], PI], ['atan2', [-0, -1], -PI], ['atan2', [0, 1], 0], ['atan2', [-0, 1], -0],
  ['atan2', [1, 0], PI / 2], ['atan2', [1, -0], PI / 2], ['atan2', [-1, 0], -PI / 2], ['atan2', [-1, -0], -PI / 2],
  ['atan2', [1, 1], PI / 4], ['atan2', [-1, -1], -3 * PI / 4], ['atan2', [1, -1], 3 * PI / 4],
  ['atan2', [Infinity, Infinity], PI / 4], ['atan2', [-Infinity, Infinity], -PI / 4],
  ['atan2', [Infinity, -Infinity], 3 * PI / 4], ['atan2', [-Infinity, -Infinity], -3 * PI / 4],
  ['atan2', [1, Infinity], 0], ['atan2', [-1, Infinity], -0], ['atan2', [1, -Infinity], PI], ['atan2', [-1, -Infinity], -PI],
  ['atan2', [Infinity, 1], PI / 2], ['atan2', [-Infinity, -1], -PI / 2],
  ['atan2', [1e300, -1e-300], PI / 2], ['atan2', [-1e-300, -1e300], -PI], ['atan2', [1e-300, 1e300], 0],
  ['atan2', [NaN, 1], NaN], ['atan2', [1, NaN], NaN], ['atan2', [NaN, Infinity], NaN],
  // pow follows Number::exponentiate, not C
  ['pow', [NaN, 0], 1], ['pow', [NaN, -0], 1], ['pow', [Infinity, 0], 1], ['pow', [-Infinity, -0], 1], ['pow', [-0, 0], 1],
  ['pow', [1, NaN], NaN], ['pow', [NaN, 1], NaN], ['pow', [2, NaN], NaN],
  ['pow', [1, Infinity], NaN], ['pow', [-1, -Infinity], NaN], ['pow', [2, Infinity], Infinity], ['pow', [0.5, Infinity], 0],
  ['pow', [-2, -Infinity], 0], ['pow', [-0.5, -Infinity], Infinity],
  ['pow', [0, 3], 0], ['pow', [0, -3], Infinity], ['pow', [-0, 3], -0], ['pow', [-0, 2], 0], ['pow', [-0, 0.5], 0],
  ['pow', [-0, -3], -Infinity], ['pow', [-0, -2], Infinity], ['pow', [-0, -0.5], Infinity],
  ['pow', [Infinity, 0.5], Infinity], ['pow', [Infinity, -2], 0], ['pow', [-Infinity, 3], -Infinity],
  ['pow', [-Infinity, 2], Infinity], ['pow', [-Infinity, -3], -0], ['pow', [-Infinity, -2], 0], ['pow', [-Infinity, 0.5], Infinity],
  ['pow', [-8, 1 / 3], NaN], ['pow', [-2, 0.5], NaN], ['pow', [-1, 0.5], NaN],
  ['pow', [-2, 3], -8], ['pow', [-2, -3], -0.125], ['pow', [-1, 3], -1], ['pow', [-1, pow2(60)], 1],
  ['pow', [-2, pow2(53)], Infinity], ['pow', [-0.5, pow2(53) + 2], 0], ['pow', [-2, -1075], -0],
  ['pow', [2, 1024], Infinity], ['pow', [2, 1023], pow2(1023)], ['pow', [2, -1074], 5e-324], ['pow', [2, -1075], 0],
  ['pow', [2, 0.5], Math.SQRT2], ['pow', [4, 0.5], 2], ['pow', [10, 2], 100], ['pow', [3, -1], 1 / 3], ['pow', [7, 1], 7],
  ['pow', [1.0000001, 1e12], Infinity], ['pow', [0.9999999, 1e12], 0],
  // hypot: Infinity beats NaN; any number of arguments; no overflow or underflow in between
  ['hypot', [], 0], ['hypot', [-3], 3], ['hypot', [3, 4], 5], ['hypot', [-0, -0], 0], ['hypot', [3, 4, 12], 13],
  ['hypot', [1, 2, 2, 4], 5], ['hypot', [Infinity, NaN], Infinity], ['hypot', [NaN, -Infinity], Infinity],
  ['hypot', [NaN, 1], NaN], ['hypot', [1, 2, 3, NaN], NaN], ['hypot', [1, NaN, 3, -Infinity, 5], Infinity],
  ['hypot', [1e308, 1e308], 1.4142135623730951e308], ['hypot', [3e-320, 4e-320], 5e-320],
  ['hypot', [3 * pow2(600), 4 * pow2(600), 0], 5 * pow2(600)], ['hypot', [2, 3], 3.605551275463989],
];

test('special values: NaN, signed zeros, infinities, domain edges and exact cases', () => {
  for (const [name, args, want] of specials) {
    const got = det[name](...args);
    assert.ok(Object.is(got, want), `${name}(${args.map(String)}) gave ${Object.is(got, -0) ? '-0' : got}, want ${want}`);
  }
});
