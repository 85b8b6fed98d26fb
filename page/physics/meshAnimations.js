import { tickSlack } from '../base/tickSlack.js';
// The World's piece animations: built pieces growing in, regrown pieces
// rising back into place, removed and crumbled pieces falling away. They move
// meshes only; the one thing that feeds the simulation, a risen piece
// becoming solid, happens at a fixed tick count, the same on every copy.

export const growSeconds = 0.25;
export const growFrom = 0.05; // of the full scale
export const riseSeconds = 1.2;
export const riseDepth = 14; // metres below the rest height
export const fallSeconds = 2.6;
export const fallGravity = 22; // m/s²

export const growAnim = (m, full) => ({ m, t: 0, grow: { x: full.x, y: full.y, z: full.z } });

export const riseAnim = (m, c, y1) => ({ m, t: 0, rise: true, c, y1 });

// `kill` takes the mesh out of the scene at the end; `hide` only hides it,
// for a piece that will regrow.
export const fallAnim = (m, rx, rz, end) => ({ m, t: 0, vy: 0, rx, rz, [end]: true });

// Ticks of 1/60 s add up to a hair under 0.25 or 1.2; without this slack
// every animation would run one tick long.
const progress = (t, seconds) => (t >= seconds - tickSlack ? 1 : t / seconds);

function step(a, dt) {
  a.t += dt;
  const m = a.m;
  if (a.grow) {
    const p = progress(a.t, growSeconds);
    const k = growFrom + (1 - growFrom) * p;
    m.scale.set(a.grow.x * k, a.grow.y * k, a.grow.z * k);
    if (p === 1) m.scale.set(a.grow.x, a.grow.y, a.grow.z);
    return p === 1;
  }
  if (a.rise) {
    const k = progress(a.t, riseSeconds);
    m.position.y = a.y1 - riseDepth * (1 - k);
    m.rotation.x = 0;
    m.rotation.z = 0;
    if (k < 1) return false;
    a.c.alive = true;
    return true;
  }
  a.vy -= fallGravity * dt;
  m.position.y += a.vy * dt;
  m.rotation.x += a.rx * dt;
  m.rotation.z += a.rz * dt;
  if (progress(a.t, fallSeconds) < 1) return false;
  if (a.kill) m.parent?.remove(m);
  else m.visible = false;
  return true;
}

// From the last to the first, so finished ones drop out in place.
export function advanceAnims(anims, dt) {
  for (let i = anims.length - 1; i >= 0; i--) {
    if (step(anims[i], dt)) anims.splice(i, 1);
  }
}
