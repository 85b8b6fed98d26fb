// Reading and writing a double's two 32-bit words, shared by the other deterministic functions.
// Part of detMath.js (see there for why and how these stay bit-identical).

export const f64 = new Float64Array(1);
export const u32 = new Uint32Array(f64.buffer);
// Typed arrays use the platform's byte order; find which word holds the sign.
export const HI = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1 ? 1 : 0;
export const LO = 1 - HI;

// High word as a signed 32-bit integer, as fdlibm's code expects it.
export function high(x) {
  f64[0] = x;
  return u32[HI] | 0;
}

export function low(x) {
  f64[0] = x;
  return u32[LO];
}

export function fromWords(hi, lo) {
  u32[HI] = hi;
  u32[LO] = lo;
  return f64[0];
}

export function withHigh(x, hi) {
  f64[0] = x;
  u32[HI] = hi;
  return f64[0];
}

// x with its low 32 bits cleared: the leading 21 significant bits, whose
// products with other short numbers are exact.
export function trimmed(x) {
  f64[0] = x;
  u32[LO] = 0;
  return f64[0];
}

// x·2^n for |n| <= 1022 without rounding unless the result is subnormal;
// below that one exact step first, so there is only one rounding.
export function scalbn(x, n) {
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
