// Camera shake: an event of radius r shakes a camera within 4r of it, the
// harder the nearer, and the shake dies away at a steady rate.

export const shakeDecay = 1.5; // amplitude lost per second

// The amplitude an event of radius r raises the shake to at distance d.
export function shakeAt(d, r) {
  const reach = 4 * r;
  if (!(reach > 0) || !(d < reach)) return 0;
  return 0.5 * (1 - d / reach);
}

export const decayShake = (amt, dt) => Math.max(0, amt - shakeDecay * dt);
