// Small numeric helpers used by every layer, simulation included; pure and
// allocation-free.

import { atan2, cos, sin } from './detMath.js';

export const clamp = (v, lo, hi) => (v < lo ? lo : v > hi ? hi : v);

export const lerp = (a, b, t) => a + (b - a) * t;

// Moves `value` toward `target` by at most `step`.
export function approach(value, target, step) {
  if (value < target) return Math.min(value + step, target);
  return Math.max(value - step, target);
}

// Moves the velocity `v` ({x, y, z}) toward (wx, wy, wz) by at most `step`
// as one vector, so a diagonal wish gains speed no faster than a straight
// one. Passing v's own y as wy leaves it alone: a horizontal change. Only
// exact operations and Math.sqrt, so lockstep copies agree to the bit.
export function accelerate(v, wx, wy, wz, step) {
  const ex = wx - v.x;
  const ey = wy - v.y;
  const ez = wz - v.z;
  const el = Math.sqrt(ex * ex + ey * ey + ez * ez);
  if (el <= step) {
    v.x += ex;
    v.y += ey;
    v.z += ez;
  } else {
    v.x += (ex / el) * step;
    v.y += (ey / el) * step;
    v.z += (ez / el) * step;
  }
  return v;
}

// The difference b - a wrapped into (-π, π].
export function angleDiff(a, b) {
  let d = (b - a) % (2 * Math.PI);
  if (d <= -Math.PI) d += 2 * Math.PI;
  else if (d > Math.PI) d -= 2 * Math.PI;
  return d;
}

// Yaw 0 faces -z; the forward direction of yaw θ is (-sin θ, 0, -cos θ).
// Through detMath, so both computers of a lockstep match agree to the bit.
export const yawX = (yaw) => -sin(yaw);
export const yawZ = (yaw) => -cos(yaw);
export const yawOf = (dx, dz) => atan2(-dx, -dz);

export function dist3(a, b) {
  const dx = a.x - b.x;
  const dy = a.y - b.y;
  const dz = a.z - b.z;
  return Math.sqrt(dx * dx + dy * dy + dz * dz);
}
