// Transcendental functions that give the same bits in every JavaScript
// engine, so two computers in lockstep stay in step. Math.sin and friends are
// only "implementation-approximated": V8, SpiderMonkey and JavaScriptCore
// may round differently in the last place, and one such bit grows into a
// different match within seconds.
//
// Why this is engine-independent: everything below is IEEE-754 double
// arithmetic that the language pins down exactly (+ - * /, comparisons,
// Math.abs/floor/trunc/max, Math.sqrt, which every engine compiles to the
// correctly rounded hardware square root), 32-bit integer operations, and
// reads and writes of a double's two words through one shared typed array.
// JavaScript has no fused multiply-add and no extended precision, so each
// expression rounds exactly where it is written. Constants are written as
// shortest round-trip decimals (at most 17 digits), which every conforming
// parser reads to the same double; their bit patterns are in the comments.
//
// The algorithms and coefficients are those of Sun's fdlibm 5.3, whose
// notice follows. fdlibm was written for exactly this: portable doubles with
// no help from the hardware.
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunPro, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely
//   granted, provided that this notice is preserved.
//
// Accuracy, measured against 300-bit references on 240 000 to 600 000
// arguments per function (ordinary, tiny, huge, subnormal, near multiples of
// π/2, near 1): sin, cos, tan, asin, acos, atan, exp, log and pow within
// 0.86 ulp, atan2 within 1.4 ulp (fdlibm's bounds: below 1 and 2 ulp);
// hypot correctly rounded except within about 2^-50 ulp of a halfway case or
// when the result is subnormal. sin, cos and tan reduce by π/2 in up to
// three Cody–Waite pieces below 2^19·π/2 and by Payne–Hanek (1584 bits of
// 2/π) beyond, so huge arguments are as accurate as small ones.
//
// Special values follow ECMAScript's Math: NaN in, NaN out; signed zeros kept
// (sin, tan, atan, asin of -0 are -0); atan2 quadrants and its ±0 and ±∞
// cases; pow is Number::exponentiate (pow(x, ±0) is 1 even for NaN,
// pow(±1, ±∞) is NaN, a negative base with a non-integer exponent is NaN);
// hypot answers +∞ when any argument is infinite, even beside a NaN.
//
// Nothing here allocates: intermediate results travel through module-scope
// typed arrays. (An engine may still box a returned double when it does not
// inline the call, as it would for any function.)

// ---- access to a double's words ------------------------------------------

const f64 = new Float64Array(1);
const u32 = new Uint32Array(f64.buffer);
// Typed arrays use the platform's byte order; find which word holds the sign.
const HI = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;
const LO = 1 - HI;

// High word as a signed 32-bit integer, as fdlibm's code expects it.
function high(x) {
  f64[0] = x;
  return u32[HI] | 0;
}

function low(x) {
  f64[0] = x;
  return u32[LO];
}

function fromWords(hi, lo) {
  u32[HI] = hi;
  u32[LO] = lo;
  return f64[0];
}

function withHigh(x, hi) {
  f64[0] = x;
  u32[HI] = hi;
  return f64[0];
}

// x with its low 32 bits cleared: the leading 21 significant bits, whose
// products with other short numbers are exact.
function trimmed(x) {
  f64[0] = x;
  u32[LO] = 0;
  return f64[0];
}

// x·2^n for |n| <= 1022 without rounding unless the result is subnormal;
// below that one exact step first, so there is only one rounding.
function scalbn(x, n) {
  if (n > 1023) {
    x *= 8.98846567431158e307; // 2^1023, 0x7fe00000_00000000
    n -= 1023;
    if (n > 1023) n = 1023;
  } else if (n < -1022) {
    x *= 4.008336720017946e-292; // 2^-968, 0x03700000_00000000
    n += 968;
    if (n < -1022) n = -1022;
  }
  return x * fromWords((n + 1023) << 20, 0);
}

// ---- reduction by π/2 ----------------------------------------------------

const INVPIO2 = 0.6366197723675814; // 2/π, 0x3fe45f30_6dc9c883
// π/2 as three 33-bit heads and their tails: fn·PIO2_k is exact for the
// multiples fn reached by the medium path.
const PIO2_1 = 1.5707963267341256; // 0x3ff921fb_54400000
const PIO2_1T = 6.077100506506192e-11; // 0x3dd0b461_1a626331
const PIO2_2 = 6.077100506303966e-11; // 0x3dd0b461_1a600000
const PIO2_2T = 2.0222662487959506e-21; // 0x3ba3198a_2e037073
const PIO2_3 = 2.0222662487111665e-21; // 0x3ba3198a_2e000000
const PIO2_3T = 8.4784276603689e-32; // 0x397b839a_252049c1

const TWO24 = 16777216;
const TWON24 = 5.960464477539063e-8; // 2^-24

// 2/π in 24-bit digits, enough for the largest double's reduction.
const IPIO2 = new Int32Array([
  0xa2f983, 0x6e4e44, 0x1529fc, 0x2757d1, 0xf534dd, 0xc0db62, 0x95993c, 0x439041, 0xfe5163,
  0xabdebb, 0xc561b7, 0x246e3a, 0x424dd2, 0xe00649, 0x2eea09, 0xd1921c, 0xfe1deb, 0x1cb129,
  0xa73ee8, 0x8235f5, 0x2ebb44, 0x84e99c, 0x7026b4, 0x5f7e41, 0x3991d6, 0x398353, 0x39f49c,
  0x845f8b, 0xbdf928, 0x3b1ff8, 0x97ffde, 0x05980f, 0xef2f11, 0x8b5a0a, 0x6d1f6d, 0x367ecf,
  0x27cb09, 0xb74f46, 0x3f669e, 0x5fea2d, 0x7527ba, 0xc7ebe5, 0xf17b3d, 0x0739f7, 0x8a5292,
  0xea6bfb, 0x5fb11f, 0x8d5d08, 0x560330, 0x46fc7b, 0x6babf0, 0xcfbc20, 0x9af436, 0x1da9e3,
  0x91615e, 0xe61b08, 0x659985, 0x5f14a0, 0x68408d, 0xffd880, 0x4d7327, 0x310606, 0x1556ca,
  0x73a8c9, 0x60e27b, 0xc08c6b,
]);

// π/2 in 24-bit pieces, so products with 24-bit digits are exact.
const PIO2 = new Float64Array([
  1.570796251296997, // 0x3ff921fb_40000000
  7.549789415861596e-8, // 0x3e74442d_00000000
  5.390302529957765e-15, // 0x3cf84698_80000000
  3.282003415807913e-22, // 0x3b78cc51_60000000
  1.270655753080676e-29, // 0x39f01b83_80000000
  1.2293330898111133e-36, // 0x387a2520_40000000
  2.7337005381646456e-44, // 0x36e38222_80000000
  2.1674168387780482e-51, // 0x3569f31d_00000000
]);

// The reduced argument r = x - n·π/2 as rem[0] + rem[1], |r| <= π/4 nearly.
// A typed array, because a module-level double variable is boxed on every
// store in some engines, which would allocate per call.
const rem = new Float64Array(2);

// Payne–Hanek scratch; twenty digits are more than any double needs.
const tx = new Float64Array(3);
const fTab = new Float64Array(20);
const qTab = new Float64Array(20);
const fqTab = new Float64Array(20);
const iq = new Int32Array(20);

// x (as the 24-bit digits tx[0..nx-1], scaled by 2^e0) times 2/π, modulo 8,
// carried far enough past the binary point to survive any cancellation.
// Returns n mod 8 and leaves the remainder times π/2 in rem[0]/rem[1].
function remPio2Large(e0, nx) {
  const jk = 4; // digits of 2/π beyond those that only add multiples of 8
  const jx = nx - 1;
  let jv = Math.trunc((e0 - 3) / 24);
  if (jv < 0) jv = 0;
  let q0 = e0 - 24 * (jv + 1);

  let j = jv - jx;
  for (let i = 0; i <= jx + jk; i++, j++) fTab[i] = j < 0 ? 0 : IPIO2[j];
  for (let i = 0; i <= jk; i++) {
    let fw = 0;
    for (j = 0; j <= jx; j++) fw += tx[j] * fTab[jx + i - j];
    qTab[i] = fw;
  }

  let jz = jk;
  let n = 0;
  let ih = 0;
  let z = 0;
  for (;;) {
    // Distil q[] into 24-bit digits, iq[0] the least significant; z keeps
    // the integer part and the leading fraction bits.
    let i = 0;
    z = qTab[jz];
    for (j = jz; j > 0; i++, j--) {
      const fw = Math.trunc(TWON24 * z);
      iq[i] = Math.trunc(z - TWO24 * fw);
      z = qTab[j - 1] + fw;
    }
    z = scalbn(z, q0);
    z -= 8 * Math.floor(z * 0.125);
    n = Math.trunc(z);
    z -= n;
    ih = 0;
    if (q0 > 0) {
      i = iq[jz - 1] >> (24 - q0);
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 === 0) ih = iq[jz - 1] >> 23;
    else if (z >= 0.5) ih = 2;

    if (ih > 0) {
      // The fraction is at least one half: take the next n, negate the rest.
      n += 1;
      let carry = 0;
      for (i = 0; i < jz; i++) {
        j = iq[i];
        if (carry === 0) {
          if (j !== 0) {
            carry = 1;
            iq[i] = 0x1000000 - j;
          }
        } else iq[i] = 0xffffff - j;
      }
      if (q0 === 1) iq[jz - 1] &= 0x7fffff;
      else if (q0 === 2) iq[jz - 1] &= 0x3fffff;
      if (ih === 2) {
        z = 1 - z;
        if (carry !== 0) z -= scalbn(1, q0);
      }
    }

    // x lies so close to a multiple of π/2 that every digit so far
    // cancelled: pull in more digits of 2/π and distil again.
    if (z === 0) {
      j = 0;
      for (i = jz - 1; i >= jk; i--) j |= iq[i];
      if (j === 0) {
        let k = 1;
        while (iq[jk - k] === 0) k++;
        for (i = jz + 1; i <= jz + k; i++) {
          fTab[jx + i] = IPIO2[jv + i];
          let fw = 0;
          for (j = 0; j <= jx; j++) fw += tx[j] * fTab[jx + i - j];
          qTab[i] = fw;
        }
        jz += k;
        continue;
      }
    }
    break;
  }

  // Drop leading zero digits, or split off the last one.
  if (z === 0) {
    jz -= 1;
    q0 -= 24;
    while (iq[jz] === 0) {
      jz--;
      q0 -= 24;
    }
  } else {
    z = scalbn(z, -q0);
    if (z >= TWO24) {
      const fw = Math.trunc(TWON24 * z);
      iq[jz] = Math.trunc(z - TWO24 * fw);
      jz += 1;
      q0 += 24;
      iq[jz] = fw;
    } else iq[jz] = Math.trunc(z);
  }

  let fw = scalbn(1, q0);
  for (let i = jz; i >= 0; i--) {
    qTab[i] = fw * iq[i];
    fw *= TWON24;
  }
  // Times π/2, digit by digit.
  for (let i = jz; i >= 0; i--) {
    fw = 0;
    for (let k = 0; k <= jk && k <= jz - i; k++) fw += PIO2[k] * qTab[i + k];
    fqTab[jz - i] = fw;
  }
  fw = 0;
  for (let i = jz; i >= 0; i--) fw += fqTab[i];
  rem[0] = ih === 0 ? fw : -fw;
  fw = fqTab[0] - fw;
  for (let i = 1; i <= jz; i++) fw += fqTab[i];
  rem[1] = ih === 0 ? fw : -fw;
  return n & 7;
}

// n with x = n·π/2 + rem[0] + rem[1], for finite |x| > π/4.
function remPio2(x) {
  const hx = high(x);
  const ix = hx & 0x7fffffff;
  if (ix < 0x4002d97c) {
    // |x| < 3π/4: n is ±1; near π/2 itself the first tail is not enough.
    const s = hx > 0 ? 1 : -1;
    let z = x - s * PIO2_1;
    let tail = PIO2_1T;
    if (ix === 0x3ff921fb) {
      z -= s * PIO2_2;
      tail = PIO2_2T;
    }
    const y0 = z - s * tail;
    rem[0] = y0;
    rem[1] = z - y0 - s * tail;
    return s;
  }
  if (ix <= 0x413921fb) {
    // |x| <= 2^19·π/2: Cody–Waite, adding a piece of π/2 whenever the
    // exponent shows that the previous one cancelled too many bits.
    const t = Math.abs(x);
    const n = (t * INVPIO2 + 0.5) | 0; // floor, as t >= 0
    let r = t - n * PIO2_1;
    let w = n * PIO2_1T;
    const j = ix >> 20;
    let y0 = r - w;
    if (j - ((high(y0) >> 20) & 0x7ff) > 16) {
      let u = r;
      w = n * PIO2_2;
      r = u - w;
      w = n * PIO2_2T - (u - r - w);
      y0 = r - w;
      if (j - ((high(y0) >> 20) & 0x7ff) > 49) {
        u = r;
        w = n * PIO2_3;
        r = u - w;
        w = n * PIO2_3T - (u - r - w);
        y0 = r - w;
      }
    }
    const y1 = r - y0 - w;
    if (hx < 0) {
      rem[0] = -y0;
      rem[1] = -y1;
      return -n;
    }
    rem[0] = y0;
    rem[1] = y1;
    return n;
  }
  // Payne–Hanek: split |x| into three 24-bit digits scaled by 2^e0.
  const lx = low(x);
  const e0 = (ix >> 20) - 1046;
  let z = fromWords(ix - (e0 << 20), lx);
  for (let i = 0; i < 2; i++) {
    tx[i] = Math.trunc(z);
    z = (z - tx[i]) * TWO24;
  }
  tx[2] = z;
  let nx = 3;
  while (tx[nx - 1] === 0) nx--;
  const n = remPio2Large(e0, nx);
  if (hx < 0) {
    rem[0] = -rem[0];
    rem[1] = -rem[1];
    return -n;
  }
  return n;
}

// ---- kernels on |x| <= π/4, with x + y the argument ------------------------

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
const PIO4 = 0.7853981633974483; // 0x3fe921fb_54442d18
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

// ---- atan, atan2 ----------------------------------------------------------

// atan at the breakpoints 0.5, 1, 1.5 and ∞, as head and tail.
const ATANHI = new Float64Array([
  0.4636476090008061, // 0x3fddac67_0561bb4f
  0.7853981633974483, // 0x3fe921fb_54442d18
  0.982793723247329, // 0x3fef730b_d281f69b
  1.5707963267948966, // 0x3ff921fb_54442d18
]);
const ATANLO = new Float64Array([
  2.2698777452961687e-17, // 0x3c7a2b7f_222f65e2
  3.061616997868383e-17, // 0x3c81a626_33145c07
  1.3903311031230998e-17, // 0x3c700788_7af0cbbd
  6.123233995736766e-17, // 0x3c91a626_33145c07
]);
const AT = new Float64Array([
  0.3333333333333293, // 0x3fd55555_5555550d
  -0.19999999999876483, // 0xbfc99999_9998ebc4
  0.14285714272503466, // 0x3fc24924_920083ff
  -0.11111110405462356, // 0xbfbc71c6_fe231671
  0.09090887133436507, // 0x3fb745cd_c54c206e
  -0.0769187620504483, // 0xbfb3b0f2_af749a6d
  0.06661073137387531, // 0x3fb10d66_a0d03d51
  -0.058335701337905735, // 0xbfadde2d_52defd9a
  0.049768779946159324, // 0x3fa97b4b_24760deb
  -0.036531572744216916, // 0xbfa2b444_2c6a6c2f
  0.016285820115365782, // 0x3f90ad3a_e322da11
]);

export function atan(x) {
  const hx = high(x);
  const ix = hx & 0x7fffffff;
  if (ix >= 0x44100000) {
    // |x| >= 2^66: atan is ±π/2 to the last bit
    if (x !== x) return NaN;
    return hx > 0 ? ATANHI[3] + ATANLO[3] : -ATANHI[3] - ATANLO[3];
  }
  let id;
  if (ix < 0x3fdc0000) {
    // |x| < 0.4375
    if (ix < 0x3e400000) return x; // |x| < 2^-27
    id = -1;
  } else {
    // Move |x| next to a breakpoint c: atan x = atan c + atan((x-c)/(1+cx)).
    x = Math.abs(x);
    if (ix < 0x3ff30000) {
      if (ix < 0x3fe60000) {
        id = 0;
        x = (2 * x - 1) / (2 + x);
      } else {
        id = 1;
        x = (x - 1) / (x + 1);
      }
    } else if (ix < 0x40038000) {
      id = 2;
      x = (x - 1.5) / (1 + 1.5 * x);
    } else {
      id = 3;
      x = -1 / x;
    }
  }
  const z = x * x;
  const w = z * z;
  const s1 = z * (AT[0] + w * (AT[2] + w * (AT[4] + w * (AT[6] + w * (AT[8] + w * AT[10])))));
  const s2 = w * (AT[1] + w * (AT[3] + w * (AT[5] + w * (AT[7] + w * AT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  const r = ATANHI[id] - (x * (s1 + s2) - ATANLO[id] - x);
  return hx < 0 ? -r : r;
}

const PI = 3.141592653589793; // 0x400921fb_54442d18
const PI_LO = 1.2246467991473532e-16; // 0x3ca1a626_33145c07
const PIO2_HI = 1.5707963267948966; // 0x3ff921fb_54442d18
const PIO2_LO = 6.123233995736766e-17; // 0x3c91a626_33145c07

export function atan2(y, x) {
  if (x !== x || y !== y) return NaN;
  f64[0] = x;
  const hx = u32[HI] | 0;
  const lx = u32[LO];
  f64[0] = y;
  const hy = u32[HI] | 0;
  const ly = u32[LO];
  const ix = hx & 0x7fffffff;
  const iy = hy & 0x7fffffff;
  if (hx === 0x3ff00000 && lx === 0) return atan(y); // x = 1
  const m = ((hy >>> 31) & 1) | ((hx >>> 30) & 2); // 2·sign(x) + sign(y)

  if ((iy | ly) === 0) {
    // y = ±0: the sign of y survives, x < 0 (or -0) turns it to ±π
    if (m < 2) return y;
    return m === 2 ? PI : -PI;
  }
  if ((ix | lx) === 0) return hy < 0 ? -PIO2_HI : PIO2_HI;

  if (ix === 0x7ff00000) {
    if (iy === 0x7ff00000) {
      switch (m) {
        case 0:
          return PIO4;
        case 1:
          return -PIO4;
        case 2:
          return 3 * PIO4;
        default:
          return -3 * PIO4;
      }
    }
    switch (m) {
      case 0:
        return 0;
      case 1:
        return -0;
      case 2:
        return PI;
      default:
        return -PI;
    }
  }
  if (iy === 0x7ff00000) return hy < 0 ? -PIO2_HI : PIO2_HI;

  // y/x is safe unless the exponents are far apart.
  const k = (iy - ix) >> 20;
  let z;
  let q = m;
  if (k > 60) {
    // |y/x| > 2^60: ±π/2 itself, whatever the sign of x; folding it
    // through π - z would land one ulp high.
    z = PIO2_HI + 0.5 * PI_LO;
    q &= 1;
  } else if (hx < 0 && k < -60) z = 0;
  else z = atan(Math.abs(y / x));
  switch (q) {
    case 0:
      return z;
    case 1:
      return -z;
    case 2:
      return PI - (z - PI_LO);
    default:
      return z - PI_LO - PI;
  }
}

// ---- asin, acos -----------------------------------------------------------

// asin x = x + x·R(x²), R a rational fit.
const PS0 = 0.16666666666666666; // 0x3fc55555_55555555
const PS1 = -0.3255658186224009; // 0xbfd4d612_03eb6f7d
const PS2 = 0.20121253213486293; // 0x3fc9c155_0e884455
const PS3 = -0.04005553450067941; // 0xbfa48228_b5688f3b
const PS4 = 0.0007915349942898145; // 0x3f49efe0_7501b288
const PS5 = 3.479331075960212e-5; // 0x3f023de1_0dfdf709
const QS1 = -2.403394911734414; // 0xc0033a27_1c8a2d4b
const QS2 = 2.0209457602335057; // 0x40002ae5_9c598ac8
const QS3 = -0.6882839716054533; // 0xbfe6066c_1b8d0159
const QS4 = 0.07703815055590194; // 0x3fb3b8c5_b12e9282

function asinR(t) {
  const p = t * (PS0 + t * (PS1 + t * (PS2 + t * (PS3 + t * (PS4 + t * PS5)))));
  const q = 1 + t * (QS1 + t * (QS2 + t * (QS3 + t * QS4)));
  return p / q;
}

export function asin(x) {
  const hx = high(x);
  const ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) {
    if (ix === 0x3ff00000 && low(x) === 0) return x * PIO2_HI + x * PIO2_LO;
    return NaN; // |x| > 1 or NaN
  }
  if (ix < 0x3fe00000) {
    // |x| < 0.5
    if (ix < 0x3e400000) return x;
    return x + x * asinR(x * x);
  }
  // 0.5 <= |x| < 1: asin x = π/2 - 2·asin(√((1-|x|)/2)).
  const t = (1 - Math.abs(x)) * 0.5;
  const s = Math.sqrt(t);
  let r;
  if (ix >= 0x3fef3333) {
    // |x| > 0.975
    r = PIO2_HI - (2 * (s + s * asinR(t)) - PIO2_LO);
  } else {
    // Carry √t as a short head plus its exact correction.
    const w = trimmed(s);
    const c = (t - w * w) / (s + w);
    const p = 2 * s * asinR(t) - (PIO2_LO - 2 * c);
    const q = PIO4 - 2 * w;
    r = PIO4 - (p - q);
  }
  return hx > 0 ? r : -r;
}

export function acos(x) {
  const hx = high(x);
  const ix = hx & 0x7fffffff;
  if (ix >= 0x3ff00000) {
    if (ix === 0x3ff00000 && low(x) === 0) return hx > 0 ? 0 : PI + 2 * PIO2_LO;
    return NaN;
  }
  if (ix < 0x3fe00000) {
    // |x| < 0.5
    if (ix <= 0x3c600000) return PIO2_HI + PIO2_LO; // |x| <= 2^-57
    return PIO2_HI - (x - (PIO2_LO - x * asinR(x * x)));
  }
  if (hx < 0) {
    // x <= -0.5: acos x = π - 2·asin(√((1+x)/2))
    const z = (1 + x) * 0.5;
    const s = Math.sqrt(z);
    const w = asinR(z) * s - PIO2_LO;
    return PI - 2 * (s + w);
  }
  // x >= 0.5: acos x = 2·asin(√((1-x)/2))
  const z = (1 - x) * 0.5;
  const s = Math.sqrt(z);
  const df = trimmed(s);
  const c = (z - df * df) / (s + df);
  const w = asinR(z) * s + c;
  return 2 * (df + w);
}

// ---- exp, log -------------------------------------------------------------

const O_THRESHOLD = 709.782712893384; // 0x40862e42_fefa39ef, largest x with finite exp
const U_THRESHOLD = -745.1332191019411; // 0xc0874910_d52d3051, below: exp rounds to 0
const LN2_HI = 0.6931471803691238; // 0x3fe62e42_fee00000, k·LN2_HI exact for |k| < 2^11
const LN2_LO = 1.9082149292705877e-10; // 0x3dea39ef_35793c76
const INVLN2 = 1.4426950408889634; // 0x3ff71547_652b82fe
const TWOM1000 = 9.332636185032189e-302; // 2^-1000
// exp r = 1 + r + r·c(r)/(2 - c(r)); c a fit of r - r²·R(r²).
const P1 = 0.16666666666666602; // 0x3fc55555_5555553e
const P2 = -0.0027777777777015593; // 0xbf66c16c_16bebd93
const P3 = 6.613756321437934e-5; // 0x3f11566a_af25de2c
const P4 = -1.6533902205465252e-6; // 0xbebbbd41_c5d26bf1
const P5 = 4.1381367970572385e-8; // 0x3e663769_72bea4d0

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

// ---- pow ------------------------------------------------------------------

// log2 x is carried as t1 + t2 (t1 short), so y·log2 x keeps ~70 bits.
const DP_H1 = 0.5849624872207642; // log2(1.5) head, 0x3fe2b803_40000000
const DP_L1 = 1.350039202129749e-8; // 0x3e4cfdeb_43cfd006
const TWO53 = 9007199254740992;
const L1 = 0.5999999999999946; // 0x3fe33333_33333303
const L2 = 0.4285714285785502; // 0x3fdb6db6_db6fabff
const L3 = 0.33333332981837743; // 0x3fd55555_518f264d
const L4 = 0.272728123808534; // 0x3fd17460_a91d4101
const L5 = 0.23066074577556175; // 0x3fcd864a_93c9db65
const L6 = 0.20697501780033842; // 0x3fca7e28_4a454eef
const LN2 = 0.6931471805599453; // 0x3fe62e42_fefa39ef
const LN2_H = 0.6931471824645996; // 0x3fe62e43_00000000, 21 bits
const LN2_L = -1.904654299957768e-9; // 0xbe205c61_0ca86c39
const OVT = 8.008566259537294e-17; // -(1024 - log2(largest double + ½ulp))
const CP = 0.9617966939259756; // 2/(3·ln2), 0x3feec709_dc3a03fd
const CP_H = 0.9617967009544373; // 0x3feec709_e0000000
const CP_L = -7.028461650952758e-9; // 0xbe3e2fe0_145b01f5
const IVLN2 = 1.4426950408889634; // 0x3ff71547_652b82fe
const IVLN2_H = 1.4426950216293335; // 0x3ff71547_60000000
const IVLN2_L = 1.9259629911266175e-8; // 0x3e54ae0b_f85ddf44

export function pow(x, y) {
  f64[0] = x;
  const hx = u32[HI] | 0;
  const lx = u32[LO];
  f64[0] = y;
  const hy = u32[HI] | 0;
  const ly = u32[LO];
  let ix = hx & 0x7fffffff;
  const iy = hy & 0x7fffffff;

  if ((iy | ly) === 0) return 1; // x^±0 is 1, even for NaN
  if (x !== x || y !== y) return NaN;

  // For negative x: is y an integer, and odd (1) or even (2)?
  let yisint = 0;
  if (hx < 0) {
    if (iy >= 0x43400000) yisint = 2; // |y| >= 2^53
    else if (iy >= 0x3ff00000) {
      const e = (iy >> 20) - 0x3ff;
      if (e > 20) {
        const j = ly >>> (52 - e);
        if (j << (52 - e) >>> 0 === ly) yisint = 2 - (j & 1);
      } else if (ly === 0) {
        const j = iy >> (20 - e);
        if (j << (20 - e) === iy) yisint = 2 - (j & 1);
      }
    }
  }

  if (ly === 0) {
    if (iy === 0x7ff00000) {
      // y = ±∞
      if (((ix - 0x3ff00000) | lx) === 0) return NaN; // (±1)^±∞
      if (ix >= 0x3ff00000) return hy >= 0 ? y : 0; // |x| > 1
      return hy < 0 ? -y : 0; // |x| < 1
    }
    if (iy === 0x3ff00000) return hy < 0 ? 1 / x : x; // y = ±1
    if (hy === 0x40000000) return x * x; // y = 2
    if (hy === 0x3fe00000 && hx >= 0) return Math.sqrt(x); // y = 0.5, x >= +0
  }

  let ax = Math.abs(x);
  if (lx === 0 && (ix === 0x7ff00000 || ix === 0 || ix === 0x3ff00000)) {
    // x = ±0, ±∞, ±1
    let z = hy < 0 ? 1 / ax : ax;
    if (hx < 0) {
      if (((ix - 0x3ff00000) | yisint) === 0) z = NaN; // (-1)^non-integer
      else if (yisint === 1) z = -z;
    }
    return z;
  }

  if (hx < 0 && yisint === 0) return NaN; // negative^non-integer
  const sign = hx < 0 && yisint === 1 ? -1 : 1;

  let t1;
  let t2;
  if (iy > 0x41e00000) {
    // |y| > 2^31
    if (iy > 0x43f00000) {
      // |y| > 2^64: overflows or underflows whenever x ≠ 1
      if (ix <= 0x3fefffff) return hy < 0 ? Infinity : 0;
      return hy > 0 ? Infinity : 0;
    }
    if (ix < 0x3fefffff) return hy < 0 ? sign * Infinity : sign * 0;
    if (ix > 0x3ff00000) return hy > 0 ? sign * Infinity : sign * 0;
    // |1 - x| <= 2^-20: a short series for log2 x suffices.
    const t = ax - 1;
    const w = t * t * (0.5 - t * (0.3333333333333333 - t * 0.25));
    const u = IVLN2_H * t;
    const v = t * IVLN2_L - w * IVLN2;
    t1 = trimmed(u + v);
    t2 = v - (t1 - u);
  } else {
    let n = 0;
    if (ix < 0x00100000) {
      // subnormal x
      ax *= TWO53;
      n -= 53;
      ix = high(ax);
    }
    n += (ix >> 20) - 0x3ff;
    const j = ix & 0x000fffff;
    // The mantissa m in [1, 2) is expanded around 1 below √(3/2), around
    // 1.5 (k = 1) below √3, and above that halved, around 1 again.
    ix = j | 0x3ff00000;
    let k;
    if (j <= 0x3988e) k = 0; // < √(3/2)
    else if (j < 0xbb67a) k = 1; // < √3
    else {
      k = 0;
      n += 1;
      ix -= 0x00100000;
    }
    ax = withHigh(ax, ix);
    const bp = k === 0 ? 1 : 1.5;

    // ss = (ax - bp)/(ax + bp) as s_h + s_l.
    let u = ax - bp;
    let v = 1 / (ax + bp);
    const ss = u * v;
    const sH = trimmed(ss);
    let tH = fromWords(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18), 0);
    let tL = ax - (tH - bp);
    const sL = v * (u - sH * tH - sH * tL);
    // log(ax) as 2·ss + ss³·(2/3 + R).
    let s2 = ss * ss;
    let r = s2 * s2 * (L1 + s2 * (L2 + s2 * (L3 + s2 * (L4 + s2 * (L5 + s2 * L6)))));
    r += sL * (sH + ss);
    s2 = sH * sH;
    tH = trimmed(3 + s2 + r);
    tL = r - (tH - 3 - s2);
    u = sH * tH;
    v = sL * tH + tL * ss;
    const pH = trimmed(u + v);
    const pL = v - (pH - u);
    // log2(ax) = n + dp + (pH + pL)·2/(3·ln2).
    const zH = CP_H * pH;
    const zL = CP_L * pH + pL * CP + (k === 0 ? 0 : DP_L1);
    const dpH = k === 0 ? 0 : DP_H1;
    t1 = trimmed(zH + zL + dpH + n);
    t2 = zL - (t1 - n - dpH - zH);
  }

  // y·log2 x as pH + pL, with y split so y1·t1 is exact.
  const y1 = trimmed(y);
  const pL = (y - y1) * t1 + y * t2;
  let pH = y1 * t1;
  let z = pL + pH;
  let j = high(z);
  const i0 = low(z);
  if (j >= 0x40900000) {
    // z >= 1024
    if (j !== 0x40900000 || i0 !== 0) return sign * Infinity;
    if (pL + OVT > z - pH) return sign * Infinity;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {
    // z <= -1075
    if (j !== (0xc090cc00 | 0) || i0 !== 0) return sign * 0;
    if (pL <= z - pH) return sign * 0;
  }

  // 2^(pH + pL) = 2^n · exp((pH + pL - n)·ln2)
  const i = j & 0x7fffffff;
  let k = (i >> 20) - 0x3ff;
  let n = 0;
  if (i > 0x3fe00000) {
    // |z| > 0.5: n = nearest integer to z
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;
    const t = fromWords(n & ~(0x000fffff >> k), 0);
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    pH -= t;
  }
  const t = trimmed(pL + pH);
  const u = t * LN2_H;
  const v = (pL - (t - pH)) * LN2 + t * LN2_L;
  z = u + v;
  const w = v - (z - u);
  const tt = z * z;
  const c = z - tt * (P1 + tt * (P2 + tt * (P3 + tt * (P4 + tt * P5))));
  const r = (z * c) / (c - 2) - (w + z * w);
  z = 1 - (r - z);
  j = high(z) + (n << 20);
  if (j >> 20 <= 0) z = scalbn(z, n); // subnormal result
  else z = withHigh(z, j);
  return sign * z;
}

// ---- hypot ----------------------------------------------------------------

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
