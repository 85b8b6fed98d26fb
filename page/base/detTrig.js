// sin, cos and tan from fdlibm's kernels on |x| <= π/4.
// Part of detMath.js (see there for why and how these stay bit-identical).
import { rem, remPio2 } from './detReduce.js';
import { fromWords, high, trimmed } from './detWords.js';

const S1 = -0.16666666666666632; // 0xbfc55555_55555549
const S2 = 0.00833333333332249; // 0x3f811111_1110f8a6
const S3 = -0.0001984126982985795; // 0xbf2a01a0_19c161d5
const S4 = 2.7557313707070068e-6; // 0x3ec71de3_57b1fe7d
const S5 = -2.5050760253406863e-8; // 0xbe5ae5e6_8a2b9ceb
const S6 = 1.58969099521155e-10; // 0x3de5d93a_5acfd57c

function kernelSin(x, y, hasTail) {
  const ix = high(x) & 0x7fffffff;
  if (ix < 0x3e400000) return x; // |x| < 2^-27: sin x rounds to x
  const z = x * x;
  const v = z * x;
  const r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
  if (!hasTail) return x + v * (S1 + z * r);
  return x - (z * (0.5 * y - v * r) - y - v * S1);
}

const C1 = 0.0416666666666666; // 0x3fa55555_5555554c
const C2 = -0.001388888888887411; // 0xbf56c16c_16c15177
const C3 = 2.480158728947673e-5; // 0x3efa01a0_19cb1590
const C4 = -2.7557314351390663e-7; // 0xbe927e4f_809c52ad
const C5 = 2.087572321298175e-9; // 0x3e21ee9e_bdb4b1c4
const C6 = -1.1359647557788195e-11; // 0xbda8fae9_be8838d4

function kernelCos(x, y) {
  const ix = high(x) & 0x7fffffff;
  if (ix < 0x3e400000) return 1; // |x| < 2^-27
  const z = x * x;
  const r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
  if (ix < 0x3fd33333) return 1 - (0.5 * z - (z * r - x * y)); // |x| < 0.3
  // Subtract x²/2 in two steps so the leading 1 - x²/2 stays exact.
  const qx = ix > 0x3fe90000 ? 0.28125 : fromWords(ix - 0x00200000, 0);
  const hz = 0.5 * z - qx;
  const a = 1 - qx;
  return a - (hz - (z * r - x * y));
}

const T = new Float64Array([
  0.3333333333333341, // 0x3fd55555_55555563
  0.13333333333320124, // 0x3fc11111_1110fe7a
  0.05396825397622605, // 0x3faba1ba_1bb341fe
  0.021869488294859542, // 0x3f9664f4_8406d637
  0.0088632398235993, // 0x3f8226e3_e96e8493
  0.0035920791075913124, // 0x3f6d6d22_c9560328
  0.0014562094543252903, // 0x3f57dbc8_fee08315
  0.0005880412408202641, // 0x3f4344d8_f2f26501
  0.0002464631348184699, // 0x3f3026f7_1a8d1068
  7.817944429395571e-5, // 0x3f147e88_a03792a6
  7.140724913826082e-5, // 0x3f12b80f_32f0a7e9
  -1.8558637485527546e-5, // 0xbef375cb_db605373
  2.590730518636337e-5, // 0x3efb2a70_74bf7ad4
]);
export const PIO4 = 0.7853981633974483; // 0x3fe921fb_54442d18
const PIO4LO = 3.061616997868383e-17; // 0x3c81a626_33145c07

// -1/(w) where w = x + r, to nearly full precision: the quotient's head is
// corrected by the exact part of its residual.
function negRecip(w, x, r) {
  const z = trimmed(w);
  const v = r - (z - x);
  const a = -1 / w;
  const t = trimmed(a);
  const s = 1 + t * z;
  return t + a * (s + t * v);
}

// tan(x + y) when odd is false, -1/tan(x + y) when true.
function kernelTan(x, y, odd) {
  const hx = high(x);
  const ix = hx & 0x7fffffff;
  if (ix < 0x3e300000) {
    // |x| < 2^-28
    if (!odd) return x;
    return negRecip(x + y, x, y);
  }
  const big = ix >= 0x3fe59428; // |x| >= 0.6744: use tan(π/4 - x)
  if (big) {
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    x = PIO4 - x + (PIO4LO - y);
    y = 0;
  }
  const z = x * x;
  let w = z * z;
  // Odd and even terms apart, for a shorter dependency chain.
  let r = T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * (T[9] + w * T[11]))));
  let v = z * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * (T[10] + w * T[12])))));
  const s = z * x;
  r = y + z * (s * (r + v) + y);
  r += T[0] * s;
  w = x + r;
  if (big) {
    v = odd ? -1 : 1;
    return (1 - ((hx >> 30) & 2)) * (v - 2 * (x - ((w * w) / (w + v) - r)));
  }
  if (!odd) return w;
  return negRecip(w, x, r);
}

// ---- sin, cos, tan --------------------------------------------------------

// sin of the reduced argument shifted by n quarter turns: odd n takes the
// cosine kernel, n & 2 the sign. One call site per kernel keeps them small
// enough for engines to inline.
function quarterTurns(n) {
  const v = (n & 1) === 0 ? kernelSin(rem[0], rem[1], true) : kernelCos(rem[0], rem[1]);
  return (n & 2) === 0 ? v : -v;
}

export function sin(x) {
  const ix = high(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelSin(x, 0, false);
  if (ix >= 0x7ff00000) return NaN;
  return quarterTurns(remPio2(x));
}

export function cos(x) {
  const ix = high(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelCos(x, 0);
  if (ix >= 0x7ff00000) return NaN;
  return quarterTurns(remPio2(x) + 1); // cos x = sin(x + π/2)
}

export function tan(x) {
  const ix = high(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelTan(x, 0, false);
  if (ix >= 0x7ff00000) return NaN;
  const n = remPio2(x);
  return kernelTan(rem[0], rem[1], (n & 1) !== 0);
}
