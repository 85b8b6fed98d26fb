// Spreads a turn of the trunk over the three spine bones, so the back
// curves instead of hinging at one joint.
import { qx, qy, qz, qmulN } from './vec.js';

export function setSpine(pose, { yaw = 0, pitch = 0, roll = 0 }, share = [0.35, 0.35, 0.3]) {
  ['Spine', 'Spine1', 'Spine2'].forEach((n, i) => { pose.q[n] = qmulN(qy(yaw * share[i]), qx(pitch * share[i]), qz(roll * share[i])); });
}
