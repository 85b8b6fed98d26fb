// Arms: shoulder cap, upper arm, elbow, forearm and the hand. Weights blend
// across each joint by the position along the limb rather than only by
// nearness, so elbows fold without collapsing and a raised arm takes some
// of the shoulder with it.
import { add, mul, norm, lerp3 } from './vec.js';
import { roundCone, ellipsoid, frameAlong, withRidge } from './sdfShapes.js';
import { handParts } from './handParts.js';

export function armParts(P, B) {
  const parts = [];
  for (const s of [1, -1]) {
    const side = s > 0 ? 'L' : 'R', pre = s > 0 ? 'Left' : 'Right';
    const S = B[pre + 'Arm'], E = B[pre + 'ForeArm'], W = B[pre + 'Hand'];
    const d = norm([E[0] - S[0], E[1] - S[1], E[2] - S[2]]);
    const U = (name, f, k, bone, zone) => parts.push({ name, f, k, op: 'u', bone, side, zone });
    const axial = roundCone(S, E, 1, 1).t;
    const sleeveAt = P.sleeve / P.upperArmLen;
    const sleeveZone = (x, y, z) => {
      const t = axial(x, y, z);
      return t < sleeveAt - 0.035 ? 'shirt' : t < sleeveAt ? 'trim' : 'skin';
    };
    const cuff = (f) => withRidge(f, (x, y, z) => (axial(x, y, z) - sleeveAt + 0.015) * P.upperArmLen, 0.003, 0.006);
    const upperW = (x, y, z) => {
      const t = axial(x, y, z);
      if (t < 0.25) return [[pre + 'Arm', 0.7 + 1.2 * t], [pre + 'Shoulder', 0.3 - 1.2 * t]];
      if (t > 0.8) { const u = Math.min(1, (t - 0.8) / 0.2); return [[pre + 'Arm', 1 - 0.5 * u], [pre + 'ForeArm', 0.5 * u]]; }
      return [[pre + 'Arm', 1]];
    };
    U('upperArm' + s, cuff(roundCone(S, E, P.rUpperArm[0], P.rUpperArm[1])), 0.03, upperW, sleeveZone);
    const delC = add(add(S, mul(d, 0.045)), [0, 0.01, -0.005]);
    U('deltoid' + s, cuff(ellipsoid(delC, [P.deltoid[0], P.deltoid[1], P.deltoid[1]], frameAlong(d, [0, 0, 1]))), 0.04,
      [[pre + 'Arm', 0.75], [pre + 'Shoulder', 0.25]], sleeveZone);
    const foreAxial = roundCone(E, W, 1, 1).t;
    const foreW = (x, y, z) => {
      const t = foreAxial(x, y, z);
      if (t < 0.15) { const u = 1 - Math.max(0, t) / 0.15; return [[pre + 'ForeArm', 1 - 0.5 * u], [pre + 'Arm', 0.5 * u]]; }
      if (t > 0.85) { const u = Math.min(1, (t - 0.85) / 0.15); return [[pre + 'ForeArm', 1 - 0.5 * u], [pre + 'Hand', 0.5 * u]]; }
      return [[pre + 'ForeArm', 1]];
    };
    U('foreArm' + s, roundCone(E, W, P.rForeArm[0], P.rForeArm[1]), 0.03, foreW, 'skin');
    U('foreMuscle' + s, ellipsoid(add(lerp3(E, W, 0.28), [0, 0, 0.004]), [P.foreArmLen * 0.36, P.rForeArm[0] * 1.08, P.rForeArm[0]], frameAlong(d, [0, 0, 1])), 0.04, foreW, 'skin');
    // the point of the elbow turns with the forearm and keeps the bent
    // elbow from thinning to a crease
    U('elbow' + s, ellipsoid(add(E, [0, 0.004, -P.rUpperArm[1] * 0.55]), [0.022, 0.03, 0.02]), 0.03, [[pre + 'ForeArm', 0.7], [pre + 'Arm', 0.3]], 'skin');
    parts.push(...handParts(P, B, s));
  }
  return parts;
}
