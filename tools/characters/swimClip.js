// Swim: front crawl, prone along +z. Each hand follows a path relative to
// its shoulder (entry ahead, a high-elbow catch with the forearm dropped
// vertical, the pull under the chest, the push past the hip, then the
// recovery with the elbow lifted high and the hand trailing close to the
// body) and the arm reaches it by IK. The body rolls toward the pulling
// arm, the head turns to breathe once a cycle, the legs flutter-kick.
import { DEG, add, mul, norm, qx, qy, qz, qmul, qmulN } from './vec.js';
import { newPose, forwardKinematics } from './rig.js';
import { reachArm } from './limbs.js';
import { setSpine } from './setSpine.js';
import { loopKeys } from './keyframes.js';

export const SWIM_PERIOD = 1.6; // seconds per full stroke (both arms)

// hand offsets from the shoulder in arm lengths: [phase, forward, up, out]
const HAND = Object.freeze([
  [0.00, 0.80, -0.06, 0.10],
  [0.10, 0.93, -0.16, 0.08],
  [0.22, 0.72, -0.50, 0.12],
  [0.35, 0.28, -0.74, -0.04],
  [0.48, -0.25, -0.58, 0.04],
  [0.58, -0.62, -0.24, 0.17],
  [0.66, -0.56, 0.04, 0.26],
  [0.78, -0.08, 0.16, 0.34],
  [0.90, 0.45, 0.10, 0.22],
]);
// where the elbow points: [phase, forward, up, out]
const ELBOW = Object.freeze([
  [0.00, 0.1, 1.0, 0.3],
  [0.12, 0.0, 1.0, 0.6],
  [0.22, 0.0, 0.6, 1.0],
  [0.35, -0.1, 0.3, 1.0],
  [0.48, -0.3, 0.6, 0.6],
  [0.62, -0.2, 1.0, 0.4],
  [0.78, 0.0, 1.0, 0.5],
  [0.90, 0.1, 1.0, 0.2],
]);
const track = (table, col) => table.map((r) => [r[0], r[col]]);
const ROLL = 32 * DEG;

export function swimClip(rig) {
  const hipY = rig.head.Hips[1];
  const armLen = (s) => {
    const pre = s > 0 ? 'Left' : 'Right';
    return Math.hypot(...rig.offset[pre + 'ForeArm']) + Math.hypot(...rig.offset[pre + 'Hand']) + 0.04;
  };
  return (t) => {
    const pose = newPose(rig);
    const ph = (t / SWIM_PERIOD) % 1;
    // rolled furthest toward the left while the left arm pulls (phase 0.35)
    const roll = ROLL * Math.sin(2 * Math.PI * (ph - 0.1));
    pose.hips = [0, hipY - 0.05 + 0.01 * Math.sin(4 * Math.PI * ph), 0];
    pose.q.Hips = qmulN(qx(88 * DEG), qy(-roll * 0.6));
    setSpine(pose, { yaw: -roll * 0.5, pitch: -2 * DEG });
    // breathe to the right as the right arm recovers
    const breathe = Math.max(0, Math.sin(2 * Math.PI * (ph - 0.1))) ** 3;
    pose.q.Neck = qx(-22 * DEG);
    pose.q.Head = qmulN(qy(roll * 0.5 - 40 * DEG * breathe), qx(-10 * DEG));
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      const u = (ph + (s > 0 ? 0 : 0.5)) % 1;
      // the shoulder reaches forward through entry and glide
      const reach = Math.max(0, Math.cos(2 * Math.PI * (u - 0.06)));
      pose.q[pre + 'Shoulder'] = qz(s * 12 * DEG * reach);
    }
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      const u = (ph + (s > 0 ? 0 : 0.5)) % 1;
      const L = armLen(s);
      const hand = [s * loopKeys(u, track(HAND, 3)), loopKeys(u, track(HAND, 2)), loopKeys(u, track(HAND, 1))];
      const elbow = norm([s * loopKeys(u, track(ELBOW, 3)), loopKeys(u, track(ELBOW, 2)), loopKeys(u, track(ELBOW, 1))]);
      const shoulderAt = forwardKinematics(rig, pose).pos[pre + 'Arm'];
      // the palm presses back through the pull and relaxes in the recovery
      const wrist = u < 0.6 ? 18 * DEG : 4 * DEG;
      reachArm(rig, pose, s, add(shoulderAt, mul(hand, L)), elbow, wrist);
    }
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      // flutter kick from the hip, three beats per arm cycle
      const k = Math.sin(2 * Math.PI * (3 * ph + (s > 0 ? 0 : 0.5)));
      pose.q[pre + 'UpLeg'] = qmul(qx(-k * 14 * DEG), qz(-s * 2 * DEG));
      pose.q[pre + 'Leg'] = qx((8 + 14 * Math.max(0, k)) * DEG);
      pose.q[pre + 'Foot'] = qx(55 * DEG);
    }
    return pose;
  };
}
