import { sin } from '../../base/detMath.js';
import { smoothstep } from '../smoothstep.js';
import { ridged2, valueNoise2 } from '../valueNoise.js';

// The glacier's shape as pure functions of the course seed and six phases:
// the centre line, the width, the ice height, the valley channels and the
// lanes. Every copy of a match computes the same numbers from the same seed,
// so nothing here is stored per match besides the seed itself.

export const SEG = 160; // m, one streamed segment along x
export const CYCLE = 640; // m, four segments sharing one terrain kind
export const HOVER = 1.4; // m of a board above the ice
export const CEIL = 42; // m, highest board (absolute y)
export const CEIL_FLY = 68; // m, with wings or whole-match flight
export const YAW = -Math.PI / 2; // facing +x: forward is (−sin yaw, −cos yaw)

const kinds = Object.freeze(['mon', 'valley', 'mon', 'outcrop', 'faces', 'open']);

export const cycleOf = (x) => Math.floor(x / CYCLE);
export const cycleKind = (k) => (k <= 0 ? 'open' : kinds[(k - 1) % 6]);

// The builder's first seven draws from the match's generator.
export function drawCourseSeed(rng) {
  const seed = Math.floor(rng() * 2147483647) | 0;
  const ph = [];
  for (let i = 0; i < 6; i++) ph.push(rng() * 6.283);
  return { seed, ph };
}

export function courseShape(seed, ph) {
  const [p0, p1, p2, p3, p4, p5] = ph;
  const wave = (x) => 240 * sin(0.0009 * x + p0) + 90 * sin(0.0023 * x + p1) + 25 * sin(0.006 * x + p2);
  const z0 = wave(0);
  const cz = (x) => wave(x) - z0;
  const hw = (x) => 215 + 55 * sin(0.0017 * x + p3) + 25 * sin(0.0053 * x + p4);
  const M = (x) => 50 * sin(0.007 * x + p5);
  function V(x) {
    const k = cycleOf(x);
    if (cycleKind(k) !== 'valley') return 0;
    const f = x / CYCLE - k;
    return smoothstep(0, 0.22, f) * (1 - smoothstep(0.8, 1, f));
  }
  // How far (x, z) lies outside the valley channel, given J = V(x) > 0.
  const channelOut = (x, z, J) => Math.abs(z - cz(x) - M(x) * J) - (62 + (hw(x) - 62) * (1 - J));
  function H(x, z) {
    const o = z - cz(x);
    let h = 2.6 * valueNoise2(0.006 * x, 0.006 * z, seed)
      + 1.1 * valueNoise2(0.021 * x, 0.021 * z, seed + 1)
      + 0.2 * valueNoise2(0.11 * x, 0.11 * z, seed + 2);
    const K = valueNoise2(0.0013 * x + 9, 0.0013 * z, seed + 4);
    if (K > 0.05) {
      const N = 1 - 6 * Math.abs(valueNoise2(0.005 * x + 31, 0.015 * z, seed + 3));
      if (N > 0) h += N * N * 5.5 * Math.min(1, 4 * (K - 0.05));
    }
    const e = Math.abs(o) - (hw(x) - 42);
    if (e > 0) h += 0.011 * e * e;
    const J = V(x);
    if (J > 0) {
      h -= 2.5 * J;
      const w = channelOut(x, z, J);
      if (w > 0) {
        const W = smoothstep(0, 46, w);
        h += W * (96 + 26 * valueNoise2(0.011 * x, 0.011 * z, seed + 5)) + 7 * W * ridged2(0.04 * x, 0.04 * z, seed + 6, 2);
      }
    }
    return h;
  }
  function rockAt(x, z) {
    const J = V(x);
    if (!(J > 0)) return 0;
    const w = channelOut(x, z, J);
    return w > 0 ? smoothstep(0, 20, w) : 0;
  }
  function snowAt(x, z) {
    const s = 0.62 + 1.5 * valueNoise2(0.004 * x, 0.004 * z, seed + 7) + 0.4 * valueNoise2(0.03 * x, 0.03 * z, seed + 8)
      + V(x) + 0.03 * Math.max(0, Math.abs(z - cz(x)) - hw(x) + 60);
    return s < 0 ? 0 : s > 1 ? 1 : s;
  }
  function lane(x, u) {
    const v = V(x);
    if (v > 0.3) return cz(x) + M(x) * v + 44 * u;
    return cz(x) + u * (hw(x) - 56);
  }
  return Object.freeze({ seed, ph: Object.freeze([...ph]), cz, hw, M, V, H, rockAt, snowAt, lane });
}
