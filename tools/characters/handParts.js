// Hands: a palm, an index finger on its own, the other three fingers as one
// ridged mitten and a thumb, all slightly curled as a relaxed hand hangs.
// The hand frame: a along the forearm, b across the palm toward the body
// (the palm faces the thigh in the A-pose), c forward.
import { add, mul, norm } from './vec.js';
import { roundCone, ellipsoid } from './sdfShapes.js';

// finger rows: [c offset, proximal length, distal length, radius, splay] in
// metres (radians for the splay) before the hand scale
const FINGERS = Object.freeze([
  Object.freeze([0.026, 0.044, 0.036, 0.0098, 0.10]),
  Object.freeze([0.007, 0.048, 0.040, 0.0100, 0.02]),
  Object.freeze([-0.011, 0.045, 0.037, 0.0096, -0.05]),
  Object.freeze([-0.027, 0.036, 0.030, 0.0086, -0.13]),
]);

export function handParts(P, B, s) {
  const pre = s > 0 ? 'Left' : 'Right', side = s > 0 ? 'L' : 'R';
  const W = B[pre + 'Hand'], E = B[pre + 'ForeArm'];
  const h = P.handScale;
  const d = norm([W[0] - E[0], W[1] - E[1], W[2] - E[2]]);
  const nP = [-s * Math.cos(P.armAngle), -Math.sin(P.armAngle), 0];
  const cz = [0, 0, 1]; // d and nP lie in the x-y plane
  const at = (a, b, c) => add(W, add(mul(d, a * h), add(mul(nP, b * h), mul(cz, c * h))));
  const fr = [d, nP, cz];
  const parts = [];
  const U = (name, f, k, bone) => parts.push({ name, f, k, op: 'u', bone, side, zone: 'skin' });
  U('palm' + s, ellipsoid(at(0.045, 0, 0), [0.05 * h, 0.02 * h, 0.043 * h], fr), 0.02, pre + 'Hand');
  U('heel' + s, ellipsoid(at(0.012, 0.006, -0.005), [0.03 * h, 0.02 * h, 0.036 * h], fr), 0.02, pre + 'Hand');
  FINGERS.forEach(([c, l1, l2, r, splay], i) => {
    // each finger bends toward the palm, the outer ones a little more
    const bend1 = 0.3 + 0.06 * Math.abs(i - 1.2), bend2 = bend1 + 0.55;
    const base = [0.085, 0.004, c];
    const dir1 = [Math.cos(bend1) * Math.cos(splay), Math.sin(bend1), Math.cos(bend1) * Math.sin(splay)];
    const mid = [base[0] + dir1[0] * l1, base[1] + dir1[1] * l1, base[2] + dir1[2] * l1];
    const dir2 = [Math.cos(bend2) * Math.cos(splay), Math.sin(bend2), Math.cos(bend2) * Math.sin(splay)];
    const tip = [mid[0] + dir2[0] * l2, mid[1] + dir2[1] * l2, mid[2] + dir2[2] * l2];
    // the index finger stands apart; the other three merge into a mitten
    // whose shallow grooves still show the fingers
    const k = i === 0 ? 0.004 : 0.009;
    U('finger' + i + s, roundCone(at(...base), at(...mid), r * h, r * 0.92 * h), k, pre + 'Hand');
    U('fingerTip' + i + s, roundCone(at(...mid), at(...tip), r * 0.92 * h, r * 0.8 * h), 0.004, pre + 'Hand');
  });
  U('thumb' + s, roundCone(at(0.02, 0.012, 0.03), at(0.055, 0.026, 0.052), 0.0135 * h, 0.011 * h), 0.012, pre + 'Hand');
  U('thumbTip' + s, roundCone(at(0.055, 0.026, 0.052), at(0.082, 0.04, 0.056), 0.011 * h, 0.0092 * h), 0.004, pre + 'Hand');
  return parts;
}
