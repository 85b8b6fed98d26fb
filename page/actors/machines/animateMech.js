import { mechPose } from './mechRules.js';

// The mech's walk, hover and strike, once per drawn frame: the clock runs
// with the pace, the air weight eases toward airborne (1) or grounded (0),
// and the joints take the pose of `mechPose`.

const pose = {
  legL: 0, legR: 0, shinL: 0, shinR: 0, coreY: 0, pitch: 0, wing: 0, jaw: 0, armL: 0, armR: 0,
};

export function animateMech(model, dt, hSpeed, grounded, attack) {
  const step = dt > 0 ? dt : 0;
  const speed = Number.isFinite(hSpeed) && hSpeed > 0 ? hSpeed : 0;
  model.clock += step * (0.55 + 0.14 * speed);
  model.air += ((grounded ? 0 : 1) - model.air) * Math.min(1, 4 * step);
  mechPose(pose, model.clock, model.air, speed, Number.isFinite(attack) ? attack : 0);
  const j = model.j;
  j.core.position.y = pose.coreY;
  j.core.rotation.x = pose.pitch;
  j.legL.rotation.x = pose.legL;
  j.legR.rotation.x = pose.legR;
  j.shinL.rotation.x = pose.shinL;
  j.shinR.rotation.x = pose.shinR;
  j.armL.rotation.x = pose.armL;
  j.armR.rotation.x = pose.armR;
  // The fin wings fold back along the jets on the ground and open in flight.
  j.wingL.rotation.y = pose.wing;
  j.wingR.rotation.y = -pose.wing;
  if (j.jaw) j.jaw.rotation.x = -pose.jaw;
  return model;
}
