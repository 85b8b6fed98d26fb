import { angleDiff, clamp } from '../../base/math.js';

// Banking into a turn: the model keeps the yaw it last saw (`prevYaw`) and
// rolls toward gain × the yaw change per second, within ±limit, easing by
// min(1, rate·dt). A frame of no time (everyone frozen) changes nothing, and
// the first frame only learns the yaw.
export function bankStep(model, yaw, dt, gain, limit, rate) {
  if (!(dt > 0) || !Number.isFinite(yaw)) return model.roll;
  if (model.prevYaw === undefined) model.prevYaw = yaw;
  const turn = angleDiff(model.prevYaw, yaw) / dt;
  model.prevYaw = yaw;
  const target = clamp(gain * turn, -limit, limit);
  model.roll += (target - model.roll) * Math.min(1, rate * dt);
  return model.roll;
}
