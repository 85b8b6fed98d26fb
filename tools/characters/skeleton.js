// The humanoid skeleton both models share. Names follow the common
// "mixamorig" rig so the runtime can find bones by name; rest rotations are
// identity, so every bone's frame is the model's frame and clips are plain
// rotations from it.
import { add, mul, mirrorX } from './vec.js';

export const BONE_PREFIX = 'mixamorig';
export const PARENT = Object.freeze({
  Hips: null, Spine: 'Hips', Spine1: 'Spine', Spine2: 'Spine1', Neck: 'Spine2', Head: 'Neck',
  LeftShoulder: 'Spine2', LeftArm: 'LeftShoulder', LeftForeArm: 'LeftArm', LeftHand: 'LeftForeArm',
  RightShoulder: 'Spine2', RightArm: 'RightShoulder', RightForeArm: 'RightArm', RightHand: 'RightForeArm',
  LeftUpLeg: 'Hips', LeftLeg: 'LeftUpLeg', LeftFoot: 'LeftLeg', LeftToeBase: 'LeftFoot',
  RightUpLeg: 'Hips', RightLeg: 'RightUpLeg', RightFoot: 'RightLeg', RightToeBase: 'RightFoot',
});
export const BONE_NAMES = Object.freeze(Object.keys(PARENT));

// Bone heads in the model frame (y up, the character faces +z, its left is
// +x). Arms hang in an A-pose, which deforms the shoulders less than a T-pose
// in the poses the game shows most.
export function skeleton(P) {
  const dirL = [Math.sin(P.armAngle), -Math.cos(P.armAngle), 0];
  const elbowL = add(P.shoulder, mul(dirL, P.upperArmLen));
  const wristL = add(elbowL, mul(dirL, P.foreArmLen));
  const left = { Shoulder: P.clav, Arm: P.shoulder, ForeArm: elbowL, Hand: wristL, UpLeg: P.upLeg, Leg: P.knee, Foot: P.ankle, ToeBase: P.toe };
  const head = { Hips: P.hips, Spine: P.spine, Spine1: P.spine1, Spine2: P.spine2, Neck: P.neck, Head: P.head };
  for (const [k, v] of Object.entries(left)) { head['Left' + k] = v; head['Right' + k] = mirrorX(v); }
  return BONE_NAMES.map((name) => ({ name, parent: PARENT[name], head: head[name] }));
}
