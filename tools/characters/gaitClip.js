// Walk and run in place: the feet follow a stance/swing cycle in the
// ground plane (so a stance foot slides back at exactly the body's speed,
// which is what keeps it planted once the runtime moves the body), the legs
// reach them by IK, and the trunk, arms and head move against the legs.
import { DEG, clamp, smoothstep, qx, qy, qz, qmulN } from './vec.js';
import { newPose } from './rig.js';
import { setArm, solveLeg, footOnGround } from './limbs.js';
import { setSpine } from './setSpine.js';

const TAU = 2 * Math.PI;

function footPath(o, u) {
  // u: this foot's phase, 0 at heel strike; returns ground point z, lift, pitch, toe bend
  const zTO = o.zTD - o.v * o.beta * o.T;
  if (u < o.beta) {
    const q = u / o.beta;
    const pitch = o.pTD * (1 - smoothstep(0, o.flat, q)) + o.pTO * Math.pow(smoothstep(o.heelOff, 1, q), 1.5);
    return { z: o.zTD - o.v * u * o.T, y: 0, pitch, toe: -Math.max(pitch, 0) };
  }
  const q = (u - o.beta) / (1 - o.beta);
  const m = -o.v * (1 - o.beta) * o.T * o.tan;
  const q2 = q * q, q3 = q2 * q;
  const z = (2 * q3 - 3 * q2 + 1) * zTO + (q3 - 2 * q2 + q) * m + (-2 * q3 + 3 * q2) * o.zTD + (q3 - q2) * m;
  const y = o.lift * Math.pow(Math.sin(Math.PI * Math.pow(q, o.liftSkew)), 1.2);
  const pitch = o.pTO * (1 - smoothstep(0, 0.45, q)) + o.pSwing * Math.sin(Math.PI * q) + o.pTD * smoothstep(0.6, 1, q);
  return { z, y, pitch, toe: -o.pTO * (1 - smoothstep(0, 0.35, q)) };
}

export function gaitClip(rig, o) {
  const hipY = rig.head.Hips[1];
  const stats = { reach: 0 };
  const fn = (t) => {
    const pose = newPose(rig);
    const ph = (((t / o.T) % 1) + 1) % 1;
    const mid = o.beta / 2;
    const c1 = Math.cos(TAU * ph);
    // walking vaults over a stiff leg (high at mid-stance), running sinks into it
    const bob = (o.run ? -1 : 1) * o.bob * Math.cos(2 * TAU * (ph - mid));
    const roll = o.roll * Math.cos(TAU * (ph - mid));
    const yaw = -o.yaw * c1;
    pose.hips = [o.sway * Math.cos(TAU * (ph - mid)), hipY + o.hipDrop + bob, 0];
    pose.q.Hips = qmulN(qy(yaw), qz(roll), qx(o.lean * 0.3));
    // shoulders turn against the pelvis; the neck undoes most of it so the gaze stays ahead
    const chest = -yaw * o.counter;
    setSpine(pose, { yaw: chest, pitch: o.lean * 0.7, roll: -roll * 0.8 });
    pose.q.Neck = qmulN(qy(-(yaw + chest) * 0.6), qx(-o.lean * 0.45));
    pose.q.Head = qx(-o.lean * 0.45 + (o.run ? -2 * DEG * Math.cos(2 * TAU * (ph - mid - 0.08)) : 1.5 * DEG * Math.cos(2 * TAU * (ph - mid))));
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      const u = (((ph + (s > 0 ? 0 : 0.5)) % 1) + 1) % 1;
      const f = footPath(o, u);
      const g = footOnGround(rig, s, [rig.head[pre + 'Foot'][0] + s * o.footOut, f.y, f.z], f.pitch, -s * o.toeOut);
      stats.reach = Math.max(stats.reach, solveLeg(rig, pose, s, g.ankle, g.footRot, qx(f.toe)));
      // the arm swings against the same-side leg and lags it a little; the
      // forearm lags the upper arm more, so it whips through at the ends
      const a = -s * Math.cos(TAU * (ph - o.armLag)); // +1 fully forward
      const fwd = o.armFwd + (a > 0 ? o.armSwingF : o.armSwingB) * a;
      const e = -s * Math.cos(TAU * (ph - o.armLag - o.elbowLag));
      const elbow = o.elbow + o.elbowSwing * e;
      // the collarbone rides with the arm
      pose.q[pre + 'Shoulder'] = qmulN(qy(-s * o.clavicle * a), qz(s * o.shrug * Math.max(0, a)));
      setArm(rig, pose, s, { hang: o.hang, fwd, elbow, wrist: 8 * DEG, sweep: o.cross * clamp(a, 0, 1) });
    }
    return pose;
  };
  fn.stats = stats;
  return fn;
}

// Gait settings: T period (s), v body speed (m/s), beta stance share, zTD
// heel strike ahead of the hip (m), heights in m, angles in radians.
export const WALK = Object.freeze({
  T: 1.1, v: 1.2, beta: 0.6, zTD: 0.30, hipDrop: -0.045, bob: 0.018, roll: 3.5 * DEG, yaw: 6 * DEG, sway: 0.018, counter: 1.35,
  lean: 4 * DEG, pTD: -17 * DEG, pTO: 42 * DEG, pSwing: -6 * DEG, flat: 0.2, heelOff: 0.55, lift: 0.07, liftSkew: 0.8, tan: 0.55,
  footOut: 0, toeOut: 5 * DEG, hang: 11 * DEG, armFwd: 3 * DEG, armSwingF: 19 * DEG, armSwingB: 15 * DEG, armLag: 0.02,
  elbow: 20 * DEG, elbowSwing: 10 * DEG, elbowLag: 0.05, cross: 4 * DEG, clavicle: 3 * DEG, shrug: 1 * DEG, run: false,
});
export const RUN = Object.freeze({
  T: 0.7, v: 2.8, beta: 0.36, zTD: 0.24, hipDrop: -0.05, bob: 0.028, roll: 4 * DEG, yaw: 9 * DEG, sway: 0.01, counter: 1.6,
  lean: 11 * DEG, pTD: -6 * DEG, pTO: 48 * DEG, pSwing: 8 * DEG, flat: 0.2, heelOff: 0.35, lift: 0.3, liftSkew: 0.6, tan: 0.25,
  footOut: -0.01, toeOut: 4 * DEG, hang: 13 * DEG, armFwd: 2 * DEG, armSwingF: 36 * DEG, armSwingB: 36 * DEG, armLag: 0.03,
  elbow: 84 * DEG, elbowSwing: 14 * DEG, elbowLag: 0.07, cross: 8 * DEG, clavicle: 7 * DEG, shrug: 3 * DEG, run: true,
});
