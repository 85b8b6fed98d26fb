import { tickSlack } from '../base/tickSlack.js';
import { restRotation } from './chunkMeshes.js';
// The World's piece animations: built pieces growing in, regrown pieces
// rising back into place, removed and crumbled pieces falling away. They move
// meshes only, and nothing the simulation reads waits for them: a regrowing
// piece times its own rise (`riseT`, run down by the world's tick whether it
// has a mesh or not) and turns solid when that ends, and its mesh is only
// posed from that timer. So a copy that draws differently, or not at all,
// sees the piece come back on the same tick.

export const growSeconds = 0.25;
export const growFrom = 0.05; // of the full scale
export const riseSeconds = 1.2;
export const riseDepth = 14; // metres below the rest height
export const fallSeconds = 2.6;
export const fallGravity = 22; // m/s²

export const growAnim = (m, full) => ({ m, t: 0, grow: { x: full.x, y: full.y, z: full.z } });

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

// Takes mesh m out of the running animations: a fall that outlasts a short
// regrowth would otherwise go on moving the rising piece and hide it at its
// end.
export function dropAnims(anims, m) {
  for (let i = anims.length - 1; i >= 0; i--) if (anims[i].m === m) anims.splice(i, 1);
}

// A rising piece's mesh, from riseDepth below its rest height when the rise
// starts (riseT = riseSeconds) up into place when it ends (riseT = 0).
export function poseRise(m, c) {
  const k = progress(riseSeconds - c.riseT, riseSeconds);
  m.position.y = c.top - c.thick / 2 - riseDepth * (1 - k);
  restRotation(m, c);
}
