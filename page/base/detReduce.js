// Reduction of an argument by π/2 for sin, cos and tan: Cody–Waite below 2^19·π/2, Payne–Hanek beyond.
// Part of detMath.js (see there for why and how these stay bit-identical).
import { fromWords, high, low, scalbn } from './detWords.js';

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
export const rem = new Float64Array(2);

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
export function remPio2(x) {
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
