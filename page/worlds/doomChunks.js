import { sin } from '../base/detMath.js';
import { tickSlack } from '../base/tickSlack.js';

export const doomJitter = 0.08; // m, sideways shake of a doomed piece's mesh
export const doomShake = 1e-4; // s, the least shake that marks a piece unsafe

// Ticks of 1/60 s add up to a hair under a whole number of seconds; without
// the tickSlack a doom set for 2.5 s would fall one tick late.

// Dooms `chunks` to fall in `seconds`. A doomed piece shakes from now on, so
// bots and respawns already treat it as unsafe; the World's `dooms` list
// holds the countdown, which the builder's `tick` runs through `advanceDooms`.
export function doomChunks(world, chunks, seconds) {
  const list = [...chunks];
  for (const c of list) {
    c.doomed = true;
    if (!(c.shakeT >= doomShake)) c.shakeT = doomShake;
  }
  (world.dooms ??= []).push({ list, t: seconds });
  return list;
}

// One tick of every doom: the meshes of its living pieces jitter, and when
// its time is up those still standing fall and the entry goes.
export function advanceDooms(world, dt) {
  const dooms = world.dooms;
  if (!dooms) return;
  for (let i = 0; i < dooms.length; ) {
    const d = dooms[i];
    d.t -= dt;
    const list = d.list;
    if (d.t > tickSlack) {
      for (let k = 0; k < list.length; k++) {
        const c = list[k];
        if (c.alive && c.mesh) c.mesh.position.x = c.x + doomJitter * sin(world.time * 50 + c.id);
      }
      i++;
      continue;
    }
    for (let k = 0; k < list.length; k++) if (list[k].alive) world.remove(list[k], true);
    dooms.splice(i, 1);
  }
}
