// atan, atan2, asin and acos.
// Part of detMath.js (see there for why and how these stay bit-identical).
import { PIO4 } from './detTrig.js';
import { HI, LO, f64, high, low, trimmed, u32 } from './detWords.js';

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
