// Torso, chest, seat, neck and collar bones of the body, with the shirt,
// belt and trousers zones and the rims of the collar and the shirt hem.
import { DEG, add } from './vec.js';
import { roundCone, ellipsoid, loftY, withRidge } from './sdfShapes.js';
import { collarY } from './bodyParams.js';

// Zones of the torso surface; the trim bands sit just inside the cloth so the
// rim reads as part of the garment.
function torsoZone(P) {
  return (x, y, z) => {
    const c = collarY(P.collar, x, z);
    if (y > c) return 'skin';
    if (y > c - 0.012) return 'trim';
    if (P.belt && y > P.belt[0] && y < P.belt[1]) return 'belt';
    if (y < P.hem - 0.01) return 'pants';
    if (y < P.hem) return 'trim';
    return 'shirt';
  };
}

// Skin weights over the spine: a linear blend between anchors midway along
// each segment, so the belly bends over two bones and never creases.
function spineWeights(P) {
  const anchors = [['Hips', (P.hips[1] + P.upLeg[1]) / 2 - 0.02], ['Spine', (P.spine[1] + P.spine1[1]) / 2],
    ['Spine1', (P.spine1[1] + P.spine2[1]) / 2], ['Spine2', (P.spine2[1] + P.neck[1]) / 2]];
  return (x, y) => {
    if (y <= anchors[0][1]) return [['Hips', 1]];
    for (let i = 0; i < anchors.length - 1; i++) {
      const [b0, y0] = anchors[i], [b1, y1] = anchors[i + 1];
      if (y <= y1) { const t = (y - y0) / (y1 - y0); return [[b0, 1 - t], [b1, t]]; }
    }
    return [['Spine2', 1]];
  };
}

export function torsoParts(P, B) {
  const zone = torsoZone(P);
  const parts = [];
  const U = (name, f, k, bone, side = 'C', z = zone) => parts.push({ name, f, k, op: 'u', bone, side, zone: z });
  // rims: the collar band and the shirt hem stand a few millimetres proud
  let body = loftY(P.loft, P.loftP);
  body = withRidge(body, (x, y, z) => y - (collarY(P.collar, x, z) - 0.006), 0.0035, 0.006);
  body = withRidge(body, (x, y) => y - (P.hem - 0.005), 0.004, 0.006);
  if (P.belt) body = withRidge(body, (x, y) => y - (P.belt[0] + P.belt[1]) / 2, 0.003, (P.belt[1] - P.belt[0]) * 0.45);
  U('torso', body, 0, spineWeights(P));
  if (P.pecs) for (const s of [1, -1]) U('pec' + s, ellipsoid([s * P.pecs.c[0], P.pecs.c[1], P.pecs.c[2]], P.pecs.r), P.pecs.k, 'Spine2');
  if (P.breasts) for (const s of [1, -1]) {
    const a = s * 14 * DEG;
    const axes = [[Math.cos(a), 0, -Math.sin(a)], [0, 1, 0], [Math.sin(a), 0, Math.cos(a)]];
    U('breast' + s, ellipsoid([s * P.breasts.c[0], P.breasts.c[1], P.breasts.c[2]], P.breasts.r, axes), P.breasts.k, 'Spine2');
  }
  for (const s of [1, -1]) U('glute' + s, ellipsoid([s * P.glutePos[0], P.glutePos[1], P.glutePos[2]], P.glute), 0.05, 'Hips');
  const neckA = [0, P.neck[1] - 0.035, P.neck[2]], neckB = [0, P.head[1] + 0.015, P.head[2]];
  U('neck', roundCone(neckA, neckB, P.rNeck[0], P.rNeck[1]), 0.03, (x, y) => (y < P.neck[1] + 0.01 ? [['Spine2', 0.6], ['Neck', 0.4]] : [['Neck', 1]]),
    'C', (x, y, z) => (y < collarY(P.collar, x, z) ? zone(x, y, z) : 'skin'));
  for (const s of [1, -1]) {
    const pre = s > 0 ? 'Left' : 'Right', side = s > 0 ? 'L' : 'R';
    const S = B[pre + 'Arm'], C = B[pre + 'Shoulder'];
    U('trap' + s, roundCone([0, P.neck[1] + 0.005, P.neck[2] - 0.02], [s * (Math.abs(S[0]) - 0.05), S[1] + 0.02, S[2] - 0.01], P.rNeck[0] * 0.75, P.rNeck[0] * 0.62), 0.05, 'Spine2');
    // the shoulder cap blends clavicle into arm so a raised arm lifts it
    U('clav' + s, roundCone(add(C, [s * 0.03, 0.012, 0]), add(S, [0, 0.004, 0]), P.deltoid[1] * 0.85, P.deltoid[1] * 0.9), 0.04,
      (x) => { const t = Math.min(1, Math.max(0, (Math.abs(x) - Math.abs(C[0])) / (Math.abs(S[0]) - Math.abs(C[0])))); return [[pre + 'Shoulder', 1 - 0.4 * t], ['Spine2', 0.25 * (1 - t)], [pre + 'Arm', 0.4 * t]]; },
      side);
  }
  return parts;
}
