// Idle: standing at ease, weight shifting slowly from foot to foot, two
// breaths per loop, the head looking about a little.
import { DEG, qx, qy, qz, qmulN, qid } from './vec.js';
import { newPose } from './rig.js';
import { setArm, solveLeg, footOnGround } from './limbs.js';
import { setSpine } from './setSpine.js';

export const IDLE_PERIOD = 4; // seconds

export function idleClip(rig) {
  const hipY = rig.head.Hips[1];
  return (t) => {
    const pose = newPose(rig);
    const w = (2 * Math.PI * t) / IDLE_PERIOD;
    const breath = Math.sin(2 * w);
    pose.hips = [0.012 * Math.sin(w), hipY - 0.012 + 0.002 * breath, 0];
    pose.q.Hips = qmulN(qz(1.2 * DEG * Math.sin(w)), qy(1.5 * DEG * Math.sin(w + 0.6)));
    setSpine(pose, { pitch: 1 * DEG - 1.2 * DEG * breath, roll: -1.2 * DEG * Math.sin(w), yaw: -1 * DEG * Math.sin(w + 0.6) });
    pose.q.Neck = qx(2 * DEG);
    pose.q.Head = qmulN(qy(4 * DEG * Math.sin(w + 1.2)), qx(-1.5 * DEG + 1 * DEG * breath));
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      // the shoulders rise with each breath
      pose.q[pre + 'Shoulder'] = qz(s * 1.2 * DEG * (breath + 1));
      setArm(rig, pose, s, { hang: 9 * DEG + 1 * DEG * breath, fwd: 4 * DEG + 1.5 * DEG * Math.sin(w + s), elbow: 14 * DEG + 2 * DEG * breath, wrist: 6 * DEG });
      const a = rig.head[pre + 'Foot'];
      const f = footOnGround(rig, s, [a[0] + s * 0.012, 0, a[2] + 0.01], 0, -s * 7 * DEG);
      solveLeg(rig, pose, s, f.ankle, f.footRot, qid());
    }
    return pose;
  };
}
