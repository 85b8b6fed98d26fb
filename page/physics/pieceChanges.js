import { fallAnim, growAnim } from './meshAnimations.js';
import { hash2 } from '../base/hash.js';

// How a world's pieces leave and come back: removal for good, crumbling
// (which may regrow), damage from hits and blasts, and pieces built in play.

export const maxBuilt = 6;
export const forceDamage = 40; // below this a crumbling piece ignores a hit
export const forcedShake = 1.4; // seconds
export const wallLife = 16; // seconds a built wall stands
export const wallThickness = 2; // thicker built pieces are walls

// Spin of a falling mesh, visual only: hashed from the piece so it needs no
// generator and is the same on every copy anyway.
const spin = (c, axis, max) => (hash2(c.id, axis, 0x5eed) * 2 - 1) * max;

export function removeChunk(world, c, animate = true) {
  const at = world.chunks.indexOf(c);
  if (!c.alive && at < 0) return;
  c.alive = false;
  if (at >= 0) world.chunks.splice(at, 1);
  world.grid.remove(c);
  if (c.walk) world.navV++;
  if (c.mesh) {
    if (animate) world.anim.push(fallAnim(c.mesh, spin(c, 1, 0.4), spin(c, 2, 0.4), 'kill'));
    else c.mesh.removeFromParent();
  }
  const b = world.built.indexOf(c);
  if (b >= 0) world.built.splice(b, 1);
}

// A regrowing piece stays listed and binned while dead: it only fails the
// navigation's usability test until it is back, so routes need no rebuild.
export function crumbleChunk(world, c) {
  if (!c.alive) return;
  if (!c.regrow) {
    removeChunk(world, c, true);
    return;
  }
  c.alive = false;
  c.shakeT = 0;
  c.wasOcc = false;
  c.forced = false;
  c.regrowT = c.regrow * (1 + 0.08 * world.stage);
  if (c.mesh) world.anim.push(fallAnim(c.mesh, spin(c, 3, 0.3), spin(c, 4, 0.3), 'hide'));
}

// True when the hit broke the piece or started it breaking; anything else
// (scenery, floor, terrain, dead pieces) is no hit, so the caller hurts
// actors instead.
export function hitChunk(world, c, damage) {
  if (!c || !c.alive || c.floor || c.field) return false;
  if (c.crumble) {
    if (damage < forceDamage) return false;
    if (!c.forced) {
      c.forced = true;
      c.shakeT = Math.min(c.shakeT > 0 ? c.shakeT : 9, forcedShake);
    }
    return true;
  }
  if (c.destructible) {
    c.hp -= damage;
    if (c.hp > 0) return false;
    removeChunk(world, c, true);
    return true;
  }
  return false;
}

export function blast(world, x, y, z, R, damage) {
  // A copy: hits remove pieces while the list is walked.
  const list = world.near(x, z, R, 2).slice();
  let broken = 0;
  for (const c of list) {
    if (!c.alive) continue;
    const q = world.closest(c, x, z);
    const dx = q.x - x;
    const dz = q.z - z;
    const h = world.topAt(c, q.x, q.z);
    if (dx * dx + dz * dz >= R * R || y <= h - c.thick - R || y >= h + R) continue;
    if (hitChunk(world, c, damage)) broken++;
  }
  return broken;
}

export function buildPiece(world, options, asCylinder) {
  const c = asCylinder ? world.addCyl(options) : world.addBox(options);
  world.built.push(c);
  c.bornT = world.time;
  if (c.mesh) {
    const full = { x: c.mesh.scale.x, y: c.mesh.scale.y, z: c.mesh.scale.z };
    c.mesh.scale.multiplyScalar(0.05);
    world.anim.push(growAnim(c.mesh, full));
  }
  while (world.built.length > maxBuilt) removeChunk(world, world.built[0], true);
  return c;
}
