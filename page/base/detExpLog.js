// exp and log.
// Part of detMath.js (see there for why and how these stay bit-identical).
import { high, low, withHigh } from './detWords.js';

const O_THRESHOLD = 709.782712893384; // 0x40862e42_fefa39ef, largest x with finite exp
const U_THRESHOLD = -745.1332191019411; // 0xc0874910_d52d3051, below: exp rounds to 0
const LN2_HI = 0.6931471803691238; // 0x3fe62e42_fee00000, k·LN2_HI exact for |k| < 2^11
const LN2_LO = 1.9082149292705877e-10; // 0x3dea39ef_35793c76
const INVLN2 = 1.4426950408889634; // 0x3ff71547_652b82fe
const TWOM1000 = 9.332636185032189e-302; // 2^-1000
// exp r = 1 + r + r·c(r)/(2 - c(r)); c a fit of r - r²·R(r²).
export const P1 = 0.16666666666666602; // 0x3fc55555_5555553e
export const P2 = -0.0027777777777015593; // 0xbf66c16c_16bebd93
export const P3 = 6.613756321437934e-5; // 0x3f11566a_af25de2c
export const P4 = -1.6533902205465252e-6; // 0xbebbbd41_c5d26bf1
export const P5 = 4.1381367970572385e-8; // 0x3e663769_72bea4d0

export function exp(x) {
  let hx = high(x);
  const neg = hx < 0;
  hx &= 0x7fffffff;
  if (hx >= 0x40862e42) {
    // |x| >= 709.78
    if (hx >= 0x7ff00000) {
      if (x !== x) return NaN;
      return neg ? 0 : x;
    }
    if (x > O_THRESHOLD) return Infinity;
    if (x < U_THRESHOLD) return 0;
  }
  // x = k·ln2 + hi - lo with |hi - lo| <= ln2/2.
  let hi = 0;
  let lo = 0;
  let k = 0;
  if (hx > 0x3fd62e42) {
    // |x| > ln2/2
    if (hx < 0x3ff0a2b2) {
      // and < 1.5·ln2
      hi = neg ? x + LN2_HI : x - LN2_HI;
      lo = neg ? -LN2_LO : LN2_LO;
      k = neg ? -1 : 1;
    } else {
      k = Math.trunc(INVLN2 * x + (neg ? -0.5 : 0.5));
      hi = x - k * LN2_HI;
      lo = k * LN2_LO;
    }
    x = hi - lo;
  } else if (hx < 0x3e300000) {
    return 1 + x; // |x| < 2^-28
  }
  const t = x * x;
  const c = x - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
  if (k === 0) return 1 - ((x * c) / (c - 2) - x);
  const y = 1 - (lo - (x * c) / (2 - c) - hi);
  // Scale by 2^k through the exponent field; subnormal results go via 2^-1000
  // so that they round once.
  if (k >= -1021) return withHigh(y, high(y) + (k << 20));
  return withHigh(y, high(y) + ((k + 1000) << 20)) * TWOM1000;
}

const TWO54 = 18014398509481984;
// log(1+f) = f - f²/2 + s·(f²/2 + R(s²)), s = f/(2+f).
const LG1 = 0.6666666666666735; // 0x3fe55555_55555593
const LG2 = 0.3999999999940942; // 0x3fd99999_9997fa04
const LG3 = 0.2857142874366239; // 0x3fd24924_94229359
const LG4 = 0.22222198432149784; // 0x3fcc71c5_1d8e78af
const LG5 = 0.1818357216161805; // 0x3fc74664_96cb03de
const LG6 = 0.15313837699209373; // 0x3fc39a09_d078c69f
const LG7 = 0.14798198605116586; // 0x3fc2f112_df3e5244

export function log(x) {
  let hx = high(x);
  let k = 0;
  if (hx < 0x00100000) {
    // x < 2^-1022
    if (((hx & 0x7fffffff) | low(x)) === 0) return -Infinity; // ±0
    if (hx < 0) return NaN; // negative, -∞, or a NaN with its sign bit set
    k -= 54; // subnormal: scale into the normal range
    x *= TWO54;
    hx = high(x);
  }
  if (hx >= 0x7ff00000) return x + x; // +∞ or NaN
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  // Normalise the mantissa into [√2/2, √2) so f = x - 1 is small.
  const i = (hx + 0x95f64) & 0x100000;
  x = withHigh(x, hx | (i ^ 0x3ff00000));
  k += i >> 20;
  const f = x - 1;
  const dk = k;
  if ((0x000fffff & (2 + hx)) < 3) {
    // -2^-20 <= f < 2^-20
    if (f === 0) return k === 0 ? 0 : dk * LN2_HI + dk * LN2_LO;
    const r = f * f * (0.5 - 0.3333333333333333 * f);
    return k === 0 ? f - r : dk * LN2_HI - (r - dk * LN2_LO - f);
  }
  const s = f / (2 + f);
  const z = s * s;
  const w = z * z;
  const t1 = w * (LG2 + w * (LG4 + w * LG6));
  const t2 = z * (LG1 + w * (LG3 + w * (LG5 + w * LG7)));
  const r = t2 + t1;
  if (((hx - 0x6147a) | (0x6b851 - hx)) > 0) {
    // f far from 0: subtract f²/2 exactly enough before adding the rest
    const hfsq = 0.5 * f * f;
    if (k === 0) return f - (hfsq - s * (hfsq + r));
    return dk * LN2_HI - (hfsq - (s * (hfsq + r) + dk * LN2_LO) - f);
  }
  if (k === 0) return f - s * (f - r);
  return dk * LN2_HI - (s * (f - r) - dk * LN2_LO - f);
}
