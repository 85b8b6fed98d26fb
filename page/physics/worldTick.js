import { tickSlack } from '../base/tickSlack.js';
import { advanceAnims, dropAnims, poseRise, riseSeconds } from './meshAnimations.js';
import { crumbleChunk, removeChunk, wallLife, wallThickness } from './pieceChanges.js';

export const leaveShake = 2; // seconds of shaking after the last walker leaves
export const lateLeaveShake = 1.2; // from stage 3 on
export const overloadShake = 1.6;

function crumbling(world, c, dt, frame) {
  const occupied = c.occ === frame;
  if (c.wasOcc && !occupied && c.shakeT === 0) {
    c.shakeT = world.leave ?? (world.stage >= 3 ? lateLeaveShake : leaveShake);
  }
  if (world.twoMax != null) {
    if (occupied && c.occN >= 2) {
      c.twoT += dt;
      if (c.twoT > world.twoMax && !c.forced) {
        c.forced = true;
        c.shakeT = overloadShake;
      }
    } else {
      c.twoT = Math.max(0, c.twoT - 2 * dt);
    }
  }
  c.occN = 0;
  c.wasOcc = occupied;
  if (c.shakeT <= 0) return;
  // A walker on it holds the shake, unless a hit or an overload forced it.
  if (!occupied || c.forced) c.shakeT -= dt;
  const m = c.mesh;
  if (c.shakeT > 0) {
    if (m) {
      m.position.x = c.x + 0.07 * Math.sin(60 * world.time + c.id);
      m.rotation.z = 0.02 * Math.sin(47 * world.time + c.id);
    }
    return;
  }
  c.shakeT = 0;
  if (m) m.position.x = c.x;
  crumbleChunk(world, c);
}

// A crumbled piece waits out its regrowth, then rises back for riseSeconds
// and is solid again when the rise ends. Both clocks are the piece's own, so
// a copy with no mesh for it (headless, or drawing it some other way) has it
// back on the same tick; the mesh, where there is one, only follows.
function regrowing(world, c, dt) {
  c.regrowT -= dt;
  // The same slack as every duration: a 5 s regrowth is 300 ticks, not 301.
  if (c.regrowT > tickSlack) return;
  c.regrowT = 0;
  c.riseT = riseSeconds;
  const m = c.mesh;
  if (!m) return;
  dropAnims(world.anim, m);
  m.visible = true;
  poseRise(m, c);
}

function rising(c, dt) {
  c.riseT -= dt;
  // Ticks of 1/60 s fall a hair short of 1.2 s: without the slack the piece
  // would come back one tick late.
  if (c.riseT <= tickSlack) {
    c.riseT = 0;
    c.alive = true;
  }
  if (c.mesh) poseRise(c.mesh, c);
}

// Once per simulation tick, after every actor has moved, so occupation the
// walkers wrote this tick is seen this tick. `frame` is the match's tick.
export function updateWorld(world, dt, frame) {
  world.time += dt;
  const built = world.built;
  for (let i = built.length - 1; i >= 0; i--) {
    const c = built[i];
    if (c.alive && c.thick > wallThickness && world.time - c.bornT > wallLife) removeChunk(world, c, true);
  }
  advanceAnims(world.anim, dt);
  const chunks = world.chunks;
  for (let i = 0; i < chunks.length; ) {
    const c = chunks[i];
    if (c.crumble) {
      if (c.riseT > 0) rising(c, dt);
      else if (!c.alive && c.regrowT > 0) regrowing(world, c, dt);
      // A piece solid again from this tick counts its walkers in it.
      if (c.alive) crumbling(world, c, dt, frame);
    }
    // A crumble without regrowth takes the piece out of the list.
    if (chunks[i] === c) i++;
  }
  world.tick?.(dt);
}

export function setStage(world, n) {
  world.stage = n;
  world.onStage?.(n);
}

export const respawnBehind = 45; // metres, passed by the match
export const respawnSearch = 40;

// Where an actor struck out at (x, y, z) comes back: at its start when it
// fell near home, else `behind` metres toward home on the nearest usable
// piece. No yaw: the match turns the actor toward the enemy start.
export function respawnPoint(world, team, x, y, z, behind) {
  const s = world.starts[team];
  const dx = s.x - x;
  const dz = s.z - z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d < behind + 6) return { x: s.x, y: s.y, z: s.z };
  const px = x + (dx / d) * behind;
  const pz = z + (dz / d) * behind;
  const node = world.nearestNode(px, y, pz, respawnSearch);
  if (node === null) return { x: s.x, y: s.y, z: s.z };
  if (node.floor) return { x: px, y: node.y, z: pz };
  return { x: node.x, y: world.topAt(node, node.x, node.z), z: node.z };
}
