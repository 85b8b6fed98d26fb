import { yawX, yawZ } from '../../base/math.js';

// The unit horizontal direction from (x, z) to the target, into out {x, z}.
// A target standing on the point itself has no direction away from it; its
// facing stands in, so a push or a throw always goes somewhere.
export function awayFrom(target, x, z, out) {
  const dx = target.pos.x - x;
  const dz = target.pos.z - z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d > 1e-9) {
    out.x = dx / d;
    out.z = dz / d;
  } else {
    out.x = yawX(target.yaw);
    out.z = yawZ(target.yaw);
  }
  return out;
}
