// Poses over the skeleton: one local rotation per bone plus the hips'
// position. Rest rotations are identity, so a bone's world rotation is the
// product of the local rotations down its chain.
import { add, sub, qid, qmul, qrot } from './vec.js';

export function makeRig(skeleton) {
  const head = {}, parent = {}, offset = {};
  for (const b of skeleton) { head[b.name] = b.head; parent[b.name] = b.parent; }
  for (const b of skeleton) offset[b.name] = b.parent ? sub(b.head, head[b.parent]) : b.head.slice();
  return { skeleton, head, parent, offset, names: skeleton.map((b) => b.name) };
}

export function newPose(rig) {
  const q = {};
  for (const n of rig.names) q[n] = qid();
  return { q, hips: rig.head.Hips.slice() };
}

export function forwardKinematics(rig, pose) {
  const pos = {}, rot = {};
  for (const n of rig.names) {
    const p = rig.parent[n];
    if (!p) { rot[n] = pose.q[n]; pos[n] = pose.hips.slice(); continue; }
    rot[n] = qmul(rot[p], pose.q[n]);
    pos[n] = add(pos[p], qrot(rot[p], rig.offset[n]));
  }
  return { pos, rot };
}
