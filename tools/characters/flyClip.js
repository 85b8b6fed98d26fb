// Fly: prone and gliding, arms spread like wings with a slow soaring
// rhythm, legs trailing together.
import { DEG, qx, qz, qmul, qmulN } from './vec.js';
import { newPose } from './rig.js';
import { setArm } from './limbs.js';
import { setSpine } from './setSpine.js';

export const FLY_PERIOD = 2.4; // seconds

export function flyClip(rig) {
  const hipY = rig.head.Hips[1];
  return (t) => {
    const pose = newPose(rig);
    const w = (2 * Math.PI * t) / FLY_PERIOD;
    pose.hips = [0, hipY + 0.03 * Math.sin(w), 0];
    pose.q.Hips = qmulN(qx((72 + 3 * Math.sin(w + 0.8)) * DEG), qz(3 * DEG * Math.sin(w)));
    setSpine(pose, { pitch: -6 * DEG - 2 * DEG * Math.sin(w + 0.4), roll: -2 * DEG * Math.sin(w) });
    pose.q.Neck = qx(-32 * DEG);
    pose.q.Head = qx(-24 * DEG);
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      // the tips lag the shoulders, as a wing's would
      const flap = 9 * DEG * Math.sin(w + 0.6);
      pose.q[pre + 'Shoulder'] = qz(s * (4 * DEG + flap * 0.3));
      setArm(rig, pose, s, { abduct: 98 * DEG + flap, fwd: -8 * DEG, elbow: 12 * DEG + 4 * DEG * Math.sin(w - 0.5), wrist: -8 * DEG - 4 * DEG * Math.sin(w - 1) });
      const k = Math.sin(w * 2 + (s > 0 ? 0 : Math.PI));
      pose.q[pre + 'UpLeg'] = qmul(qx((4 + 3 * k) * DEG), qz(-s * 1.5 * DEG));
      pose.q[pre + 'Leg'] = qx((10 + 4 * k + (s > 0 ? 8 : 0)) * DEG);
      pose.q[pre + 'Foot'] = qx(40 * DEG);
    }
    return pose;
  };
}
