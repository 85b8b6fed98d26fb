// Jump: crouch, take-off at 0.483 s, apex at 0.75 s, landing at 1.1 s, then
// the landing crouch and recovery. The runtime scrubs this clip by vertical
// speed, so each of the three key times must hold a pose that reads alone.
import { DEG, qx } from './vec.js';
import { newPose } from './rig.js';
import { setArm, solveLeg, footOnGround } from './limbs.js';
import { setSpine } from './setSpine.js';
import { keyframes as K } from './keyframes.js';

export const JUMP_TIMES = Object.freeze({ takeOff: 0.483, apex: 0.75, landing: 1.1, end: 1.5 }); // seconds

export function jumpClip(rig) {
  const y0 = rig.head.Hips[1] - 0.012;
  const { takeOff: to, apex, landing: ld } = JUMP_TIMES;
  return (t) => {
    const pose = newPose(rig);
    const hy = K(t, [[0, y0], [0.1, y0 - 0.01], [0.36, y0 - 0.2], [to, y0 + 0.055], [0.62, y0 + 0.04], [apex, y0 + 0.02], [0.98, y0 + 0.02], [ld, y0 + 0.03], [1.25, y0 - 0.17], [1.5, y0]]);
    const hp = K(t, [[0, 0], [0.36, 28], [to, -4], [apex, 6], [1.0, 4], [ld, 6], [1.25, 24], [1.5, 0]]) * DEG;
    pose.hips = [0, hy, K(t, [[0, 0], [0.36, -0.03], [to, 0.01], [ld, 0], [1.25, -0.03], [1.5, 0]])];
    pose.q.Hips = qx(hp);
    const sp = K(t, [[0, 0], [0.36, 18], [to, -6], [apex, 8], [1.0, 4], [ld, 6], [1.25, 14], [1.5, 0]]) * DEG;
    setSpine(pose, { pitch: sp });
    pose.q.Neck = qx(-sp * 0.5 - hp * 0.4);
    pose.q.Head = qx(-sp * 0.3 - hp * 0.3);
    // arms swing back in the crouch and drive up through take-off
    const fwd = K(t, [[0, 4], [0.36, -50], [to, 95], [0.62, 135], [apex, 140], [0.95, 80], [ld, 45], [1.25, 30], [1.5, 4]]) * DEG;
    const elbow = K(t, [[0, 14], [0.36, 20], [to, 15], [apex, 25], [ld, 30], [1.25, 35], [1.5, 14]]) * DEG;
    const hang = K(t, [[0, 9], [to, 14], [apex, 20], [1.0, 30], [ld, 28], [1.3, 14], [1.5, 9]]) * DEG;
    const gy = K(t, [[0, 0], [to, 0], [0.6, 0.2], [apex, 0.26], [0.95, 0.1], [ld, 0], [1.5, 0]]);
    const gz = K(t, [[0, 0], [to, 0], [apex, -0.04], [0.95, 0], [ld, 0], [1.5, 0]]);
    const pitch = K(t, [[0, 0], [0.36, 0], [to, 48], [0.62, 35], [apex, 22], [1.0, 18], [ld, 10], [1.17, 0], [1.5, 0]]) * DEG;
    const stance = t <= to || t >= ld;
    for (const s of [1, -1]) {
      const pre = s > 0 ? 'Left' : 'Right';
      setArm(rig, pose, s, { hang, fwd, elbow, wrist: 6 * DEG });
      const a = rig.head[pre + 'Foot'];
      const f = footOnGround(rig, s, [a[0] + s * 0.012, Math.max(gy, 0), a[2] + 0.01 + gz], Math.max(pitch, 0), -s * 7 * DEG);
      solveLeg(rig, pose, s, f.ankle, f.footRot, stance ? qx(-Math.max(pitch, 0)) : qx(-pitch * 0.4));
    }
    return pose;
  };
}
