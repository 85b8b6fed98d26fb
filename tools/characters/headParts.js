// Head and face: cranium, jaw with a defined jawline, cheeks, ears, brow,
// nose, lips with a parted mouth line, eye sockets with the eyeballs' places,
// and upper and lower lids over the eyes. Coordinates are relative to the
// Head bone and scaled by the head scale.
import { add } from './vec.js';
import { roundCone, ellipsoid, clipped } from './sdfShapes.js';
import { bodyField } from './bodyField.js';

const EYE = Object.freeze({ x: 0.031, y: 0.105, radius: 0.0118, depth: 0.0092 }); // metres
const BROW_Y = 0.125;
const MOUTH_Y = 0.038;

function faceZone(P, L0, hs) {
  return (x, y, z) => {
    const lx = (x - L0[0]) / hs, ly = (y - L0[1]) / hs, lz = (z - L0[2]) / hs;
    if (lz > 0.05) {
      const u = (Math.abs(lx) - 0.036) / 0.022;
      const by = BROW_Y + 0.004 * (1 - u * u) - 0.004 * u + 0.002;
      if (Math.abs(u) < 1 && Math.abs(ly - by) < P.browThick * (1 - 0.5 * Math.max(u, 0))) return 'brow';
      const lu = lx / (0.022 * P.lipScale), lv = (ly - MOUTH_Y) / (ly > MOUTH_Y ? 0.0068 : 0.0078);
      if (lu * lu + lv * lv < 1 && lz > 0.07) return 'lips';
    }
    return 'skin';
  };
}

// Returns the head's parts (after the body parts given, whose union the eyes
// are placed against) and the two eyeballs.
export function headParts(P, bodyParts) {
  const O = P.head, hs = P.headScale;
  const L = (v) => [O[0] + v[0] * hs, O[1] + v[1] * hs, O[2] + v[2] * hs];
  const R = (v) => v.map((c) => c * hs);
  const zone = faceZone(P, O, hs);
  const parts = [];
  const U = (name, f, k, z = zone) => parts.push({ name, f, k, op: 'u', bone: 'Head', side: 'C', zone: z });
  const S = (name, f, k) => parts.push({ name, f, k, op: 's' });
  const cranC = L([0, 0.115, -0.007]), cranR = R([0.077, 0.098, 0.098]);
  U('cranium', ellipsoid(cranC, cranR), 0.04);
  U('jaw', ellipsoid(L([0, 0.055, 0.03]), R(P.jaw)), 0.045);
  U('chin', ellipsoid(L([0, 0.006, 0.07]), R([0.026, 0.02, 0.02])), 0.025);
  for (const s of [1, -1]) {
    // the jawline runs from below the ear to the chin and gives the face its angle
    U('mandible' + s, roundCone(L([s * 0.06, 0.052, -0.005]), L([s * 0.018, 0.008, 0.068]), 0.014 * hs, 0.012 * hs), 0.03);
    U('cheek' + s, ellipsoid(L([s * 0.043, 0.083, 0.058]), R([0.026, 0.02, 0.022])), 0.025);
    // fills the hollow between cheekbone and jaw, which otherwise reads as gaunt
    U('cheekFill' + s, ellipsoid(L([s * 0.036, 0.058, 0.05]), R([0.03, 0.032, 0.03])), 0.03);
    const c = Math.cos(0.2), sn = s * Math.sin(0.2);
    U('ear' + s, ellipsoid(L([s * 0.077, 0.088, -0.012]), R([0.011, 0.027, 0.017]), [[c, 0, sn], [0, 1, 0], [-sn, 0, c]]), 0.012, 'skin');
  }
  U('brow', ellipsoid(L([0, BROW_Y - 0.002, 0.071]), R([0.06, 0.014, 0.024])), 0.022);
  const ns = P.noseScale;
  U('nose', roundCone(L([0, 0.104, 0.086]), L([0, 0.071, 0.09 + 0.02 * ns]), 0.0085 * ns, 0.0115 * ns), 0.014);
  for (const s of [1, -1]) U('nostril' + s, ellipsoid(L([s * 0.011 * ns, 0.068, 0.088 + 0.004 * ns]), R([0.0095 * ns, 0.0075, 0.009])), 0.008);
  const ls = P.lipScale;
  U('lipU', ellipsoid(L([0, MOUTH_Y + 0.0045, 0.088]), R([0.021 * ls, 0.0058, 0.0085])), 0.01);
  U('lipL', ellipsoid(L([0, MOUTH_Y - 0.0055, 0.086]), R([0.019 * ls, 0.0065, 0.0085])), 0.01);
  // the line between the lips, deepest at the centre and fading at the corners
  S('mouth', ellipsoid(L([0, MOUTH_Y, 0.094]), R([0.02 * ls, 0.001, 0.0045])), 0.002);

  const union = bodyField([...bodyParts, ...parts]);
  const eyes = [];
  for (const s of [1, -1]) {
    // find the face's surface in front of the eye, then sink the ball into it
    const ex = O[0] + s * EYE.x * hs, ey = O[1] + EYE.y * hs;
    let z = O[2] + 0.2;
    while (union(ex, ey, z) > 0 && z > O[2]) z -= 0.0005;
    const r = EYE.radius * hs;
    const c = [ex, ey, z - EYE.depth * hs];
    eyes.push({ side: s > 0 ? 'L' : 'R', centre: c, radius: r });
    const tilt = 0.12, ct = Math.cos(tilt), st = s * Math.sin(tilt);
    S('socket' + s, ellipsoid(add(c, [s * 0.001, 0.0008, 0]), R([0.0165, 0.0092, 0.0145]), [[ct, st, 0], [-st, ct, 0], [0, 0, 1]]), 0.005);
    // lids: shells just outside the ball, cut to leave an almond opening;
    // the upper lid covers the top third and its edge carries the lash line
    const upperEdge = (x) => c[1] + 0.36 * r - 0.25 * r * ((x - c[0]) / r) ** 2;
    const lowerEdge = (x) => c[1] - 0.6 * r + 0.2 * r * ((x - c[0]) / r) ** 2;
    const lashZone = (x, y, zz) => (Math.abs(y - upperEdge(x)) < 0.0016 * hs && zz > c[2] + 0.5 * r ? 'lash' : 'skin');
    U('lidUp' + s, clipped(ellipsoid(add(c, [0, 0.0006, 0.0004]), [r * 1.2, r * 1.16, r * 1.16]),
      (x, y) => upperEdge(x) - y, 0.0012), 0.003, lashZone);
    U('lidLow' + s, clipped(ellipsoid(add(c, [0, -0.0004, 0]), [r * 1.14, r * 1.1, r * 1.1]),
      (x, y) => y - lowerEdge(x), 0.0012), 0.003, 'skin');
  }
  return { parts, eyes, cranium: { c: cranC, r: cranR } };
}
