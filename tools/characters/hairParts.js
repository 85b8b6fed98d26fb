// Hair: the man's short cut is the head's own surface pushed out behind a
// hairline, thinning to nothing at the hairline; the woman's bob is two
// shells with the face cut out and a straight hem at the jaw.
import { smoothstep } from './vec.js';
import { ellipsoid, smin, smax } from './sdfShapes.js';
import { bodyField } from './bodyField.js';

export function hairParts(P, headParts, cranium) {
  const { c: cranC, r: cranR } = cranium, hs = P.headScale;
  const part = (f, k) => ({ name: 'hair', f, k, op: 'u', bone: 'Head', side: 'C', zone: 'hair' });
  if (P.hair === 'short') {
    const scalp = bodyField(headParts.filter((p) => ['cranium', 'jaw', 'brow'].includes(p.name)));
    const f = (x, y, z) => {
      const qx = x - cranC[0], qy = y - cranC[1], qz = z - cranC[2];
      // high on the forehead with a slight widow's peak, down to the ear
      // tops at the sides, low at the nape
      const line = qz > 0
        ? 0.5 * qz - 0.006 + 0.25 * Math.max(0, 0.03 - Math.abs(qx)) - 0.2 * Math.max(0, 0.03 - Math.abs(Math.abs(qx) - 0.035))
        : 0.75 * qz - 0.006;
      const thick = 0.0015 + (0.004 + 0.011 * smoothstep(-0.02, 0.08, qy)) * smoothstep(0, 0.035, qy - line);
      return smax(scalp(x, y, z) - thick, -(qy - line), 0.004);
    };
    f.bounds = ellipsoid(cranC, cranR.map((r) => r + 0.03)).bounds;
    return [part(f, 0.003)];
  }
  const outer = ellipsoid([cranC[0], cranC[1] + 0.004, cranC[2] - 0.006], cranR.map((r) => r + 0.017));
  const lower = ellipsoid([cranC[0], cranC[1] - 0.06 * hs, cranC[2] - 0.018 * hs], [0.094 * hs, 0.085 * hs, 0.094 * hs]);
  const f = (x, y, z) => {
    const qy = (y - cranC[1]) / hs, qz = (z - cranC[2]) / hs;
    let d = smin(outer(x, y, z), lower(x, y, z), 0.04);
    // the face opening, then the hem
    d = smax(d, -Math.max(0.012 - qz, qy - 0.058) * hs, 0.01);
    // a few strands' worth of waviness keeps the bob from looking moulded
    const wave = 0.0015 * Math.sin(Math.atan2(x - cranC[0], z - cranC[2]) * 18) * smoothstep(0.04, -0.08, qy);
    return smax(d - wave, (-0.112 - qy) * hs, 0.01);
  };
  f.bounds = [cranC[0] - 0.13, cranC[1] - 0.16, cranC[2] - 0.13, cranC[0] + 0.13, cranC[1] + 0.13, cranC[2] + 0.13];
  return [part(f, 0.009)];
}
