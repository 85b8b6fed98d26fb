// Legs and shoes. The shoe has a sole of its own colour with a welt that
// stands out from the upper, and a rim where the trousers meet it.
import { add, norm, lerp3 } from './vec.js';
import { roundCone, ellipsoid, frameAlong, smax, withRidge } from './sdfShapes.js';

export function legParts(P, B) {
  const parts = [];
  const fs = P.footScale;
  for (const s of [1, -1]) {
    const side = s > 0 ? 'L' : 'R', pre = s > 0 ? 'Left' : 'Right';
    const H = B[pre + 'UpLeg'], K = B[pre + 'Leg'], A = B[pre + 'Foot'], T = B[pre + 'ToeBase'];
    const U = (name, f, k, bone, zone) => parts.push({ name, f, k, op: 'u', bone, side, zone });
    const thighAxial = roundCone(H, K, 1, 1).t, shinAxial = roundCone(K, A, 1, 1).t;
    const thighW = (x, y, z) => {
      const t = thighAxial(x, y, z);
      if (t < 0.12) { const u = 1 - Math.max(0, t) / 0.12; return [[pre + 'UpLeg', 1 - 0.35 * u], ['Hips', 0.35 * u]]; }
      if (t > 0.85) { const u = Math.min(1, (t - 0.85) / 0.15); return [[pre + 'UpLeg', 1 - 0.5 * u], [pre + 'Leg', 0.5 * u]]; }
      return [[pre + 'UpLeg', 1]];
    };
    const shinW = (x, y, z) => {
      const t = shinAxial(x, y, z);
      if (t < 0.12) { const u = 1 - Math.max(0, t) / 0.12; return [[pre + 'Leg', 1 - 0.5 * u], [pre + 'UpLeg', 0.5 * u]]; }
      return [[pre + 'Leg', 1]];
    };
    U('thigh' + s, roundCone(add(H, [s * 0.008, 0.035, -0.005]), K, P.rThigh[0], P.rThigh[1]), 0.05, thighW, 'pants');
    const dq = norm([K[0] - H[0], K[1] - H[1], K[2] - H[2]]);
    U('quad' + s, ellipsoid(add(lerp3(H, K, 0.45), [s * 0.004, 0, 0.016]), [P.quad[1], P.quad[0], P.quad[2]], frameAlong(dq, [0, 0, 1])), 0.05, thighW, 'pants');
    U('kneecap' + s, ellipsoid(add(K, [0, 0.01, P.rShin[0] * 0.72]), [0.028, 0.034, 0.02]), 0.03, [[pre + 'Leg', 0.6], [pre + 'UpLeg', 0.4]], 'pants');
    // trouser hems end in a cuff that sits over the shoe's collar
    const hemY = A[1] + 0.045;
    const cuff = (f) => withRidge(f, (x, y) => y - hemY - 0.006, 0.0035, 0.006);
    const legZone = (x, y) => (y < hemY ? 'shoe' : y < hemY + 0.012 ? 'trim' : 'pants');
    U('shin' + s, cuff(roundCone(K, add(A, [0, 0.015, 0.002]), P.rShin[0], P.rShin[1])), 0.03, shinW, legZone);
    U('calf' + s, ellipsoid(add(K, [s * 0.004, -0.12, -0.022]), P.calf), 0.05, shinW, 'pants');
    // the sole is a flat slab a little wider than the upper; y = 0 is the ground
    const soleTop = 0.018;
    const shoeZone = (x, y) => (y < soleTop ? 'sole' : 'shoe');
    const flatBottom = (f) => { const g = (x, y, z) => smax(f(x, y, z), -y, 0.006); g.bounds = f.bounds; return g; };
    const welt = (f) => withRidge(f, (x, y) => y - soleTop + 0.003, 0.0025, 0.004);
    const fx = A[0];
    const footBone = (toe) => (x, y, z) => {
      // the ball of the foot bends between the foot and the toes
      const u = Math.min(1, Math.max(0, (z - (T[2] - 0.03)) / 0.05));
      return toe ? [[pre + 'ToeBase', u], [pre + 'Foot', 1 - u]] : [[pre + 'Foot', 1 - 0.6 * u], [pre + 'ToeBase', 0.6 * u]];
    };
    U('heel' + s, welt(flatBottom(ellipsoid([fx, 0.045, A[2] - 0.02], [0.044 * fs, 0.05, 0.058 * fs]))), 0.03, pre + 'Foot', shoeZone);
    U('midfoot' + s, welt(flatBottom(ellipsoid([fx + s * 0.005, 0.038, A[2] + 0.07 * fs], [0.047 * fs, 0.042, 0.085 * fs]))), 0.03, footBone(false), shoeZone);
    U('toebox' + s, welt(flatBottom(ellipsoid([fx + s * 0.008, 0.031, T[2] + 0.015], [0.047 * fs, 0.032, 0.075 * fs]))), 0.03, footBone(true), shoeZone);
  }
  return parts;
}
