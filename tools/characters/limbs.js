// Limb posing: arms by angles in the shoulder frame or by a hand target,
// legs by an ankle target with heel and ball pivots for the foot.
import { add, sub, mul, len, norm, cross, dot, clamp, qx, qy, qz, qaxis, qmul, qconj, qrot, qframe } from './vec.js';
import { forwardKinematics } from './rig.js';

const sideName = (s) => (s > 0 ? 'Left' : 'Right');
const SCAPULA_START = 0.52; // radians of arm elevation before the shoulder blade joins in
const SCAPULA_SHARE = 0.33;

export function armInfo(rig, s) {
  const pre = sideName(s);
  const dir = norm(rig.offset[pre + 'ForeArm']);
  return { pre, dir, elbowAxis: norm(cross(dir, [0, 0, 1])), armAngle: Math.acos(-dir[1]) };
}

// hang: angle out from vertical; fwd: swing forward; elbow: flexion;
// abduct (instead of hang): angle from vertical for raised arms; sweep: turn
// across the chest about the vertical.
export function setArm(rig, pose, s, { hang = 0.17, fwd = 0, elbow = 0, wrist = 0, abduct = null, sweep = null }) {
  const I = armInfo(rig, s);
  const down = abduct === null ? I.armAngle - hang : -(abduct - I.armAngle);
  let q = qmul(qx(-fwd), qz(-s * down));
  if (sweep !== null) q = qmul(qy(-s * sweep), q);
  // past 30 degrees of elevation the shoulder blade takes a third of the
  // lift, as in a real shoulder; the arm's own turn is reduced to match, so
  // the arm points the same way but the shoulder top rises with it instead
  // of the sleeve folding into the chest
  const d = qrot(q, I.dir);
  const lift = Math.max(0, Math.acos(clamp(-d[1], -1, 1)) - SCAPULA_START) * SCAPULA_SHARE;
  const axis = cross([0, -1, 0], d);
  if (lift > 0 && len(axis) > 1e-6) {
    const blade = qmul(qaxis(axis, lift), pose.q[I.pre + 'Shoulder']);
    q = qmul(qconj(blade), qmul(pose.q[I.pre + 'Shoulder'], q));
    pose.q[I.pre + 'Shoulder'] = blade;
  }
  pose.q[I.pre + 'Arm'] = q;
  pose.q[I.pre + 'ForeArm'] = qaxis(I.elbowAxis, elbow);
  pose.q[I.pre + 'Hand'] = qaxis(I.elbowAxis, wrist);
}

// Two-bone arm toward a hand target (world), the elbow pushed toward pole
// (a world direction). Set the spine and shoulder first: the solve starts
// from where they put the shoulder joint.
export function reachArm(rig, pose, s, target, pole, wrist = 0) {
  const pre = sideName(s);
  const w = forwardKinematics(rig, pose);
  const S = w.pos[pre + 'Arm'], parentRot = w.rot[pre + 'Shoulder'];
  const L1 = len(rig.offset[pre + 'ForeArm']), L2 = len(rig.offset[pre + 'Hand']);
  const D = sub(target, S);
  const dist = clamp(len(D), Math.abs(L1 - L2) + 0.02, (L1 + L2) * 0.999);
  const Dn = norm(D);
  const cosA = clamp((L1 * L1 + dist * dist - L2 * L2) / (2 * L1 * dist), -1, 1);
  const b = norm(sub(pole, mul(Dn, dot(pole, Dn))));
  const E = add(S, add(mul(Dn, L1 * cosA), mul(b, L1 * Math.sqrt(1 - cosA * cosA))));
  const H = add(S, mul(Dn, dist));
  // at rest the elbow points backward (the forearm bends forward)
  const upper = qframe(rig.offset[pre + 'ForeArm'], [0, 0, -1], sub(E, S), b);
  const fore = qframe(rig.offset[pre + 'Hand'], [0, 0, -1], sub(H, E), b);
  pose.q[pre + 'Arm'] = qmul(qconj(parentRot), upper);
  pose.q[pre + 'ForeArm'] = qmul(qconj(upper), fore);
  pose.q[pre + 'Hand'] = qaxis(armInfo(rig, s).elbowAxis, wrist);
}

// Two-bone leg toward an ankle target (world) with the foot's world
// rotation and the toes' local one; the knee follows the pelvis' forward.
// Returns how far the target was out of reach.
export function solveLeg(rig, pose, s, ankle, footRot, toeRot) {
  const pre = sideName(s);
  const hipsRot = pose.q.Hips;
  const H = add(pose.hips, qrot(hipsRot, rig.offset[pre + 'UpLeg']));
  const L1 = len(rig.offset[pre + 'Leg']), L2 = len(rig.offset[pre + 'Foot']);
  const D = sub(ankle, H);
  const raw = len(D), maxR = (L1 + L2) * 0.9985;
  const dist = clamp(raw, Math.abs(L1 - L2) + 0.01, maxR);
  const Dn = norm(D);
  const cosA = clamp((L1 * L1 + dist * dist - L2 * L2) / (2 * L1 * dist), -1, 1);
  const pole = qrot(hipsRot, [s * 0.08, 0, 1]); // knees splay out a little
  const b = norm(sub(pole, mul(Dn, dot(pole, Dn))));
  const K = add(H, add(mul(Dn, L1 * cosA), mul(b, L1 * Math.sqrt(1 - cosA * cosA))));
  const A = add(H, mul(Dn, dist));
  const thigh = qframe(rig.offset[pre + 'Leg'], [0, 0, 1], sub(K, H), pole);
  const shin = qframe(rig.offset[pre + 'Foot'], [0, 0, 1], sub(A, K), pole);
  pose.q[pre + 'UpLeg'] = qmul(qconj(hipsRot), thigh);
  pose.q[pre + 'Leg'] = qmul(qconj(thigh), shin);
  pose.q[pre + 'Foot'] = qmul(qconj(shin), footRot);
  pose.q[pre + 'ToeBase'] = toeRot;
  return Math.max(0, raw - maxR);
}

// Ankle position and foot rotation for a foot whose flat-standing ground
// point is G, pitched toes-down by pitch: it rolls over the ball when
// pitched down and over the heel when pitched up, as a real foot does.
export function footOnGround(rig, s, G, pitch, yaw = 0) {
  const pre = sideName(s);
  const ank = rig.head[pre + 'Foot'], toe = rig.head[pre + 'ToeBase'];
  const ankleOff = [0, ank[1], 0];
  const pivot = pitch > 0 ? [0, toe[1], toe[2] - ank[2]] : [0, 0, -0.07];
  const R = qmul(qy(yaw), qx(pitch));
  return { ankle: add(add(G, qrot(qy(yaw), pivot)), qrot(R, sub(ankleOff, pivot))), footRot: R };
}
