// Half-up rounding: Math.round already rounds halves toward +∞.
const step = (h, v) => (Math.imul(h, 31) + v) | 0;

// The state digest two copies of a lockstep match compare every 120 ticks:
// actor positions, life and alive flags, and who holds each Artifact.
// Wrapping signed 32-bit arithmetic, so it is the same integer on both.
export function checksum(match) {
  let h = 17;
  const actors = match.actors;
  for (let i = 0; i < actors.length; i++) {
    const a = actors[i];
    h = step(h, Math.round(a.pos.x * 100));
    h = step(h, Math.round(a.pos.y * 100));
    h = step(h, Math.round(a.pos.z * 100));
    h = step(h, Math.round(a.life * 10) + (a.alive ? 7 : 0));
  }
  for (let k = 0; k < 2; k++) {
    const g = match.gems[k];
    h = step(h, g ? actors.indexOf(g.holder) : -1);
  }
  return h;
}
