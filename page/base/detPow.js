// pow, following ECMAScript's Number::exponentiate for every special case.
// Part of detMath.js (see there for why and how these stay bit-identical).
import { P1, P2, P3, P4, P5 } from './detExpLog.js';
import { HI, LO, f64, fromWords, high, low, scalbn, trimmed, u32, withHigh } from './detWords.js';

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
