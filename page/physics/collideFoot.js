import { closest, edgeRadius, topAt } from './footprint.js';
import { canStepUp, worldLimits } from './worldLimits.js';

const { snapDown, headRoom, probeReach } = worldLimits;

const _q = { x: 0, z: 0, inside: false };
const _n = { x: 0, z: 0 };

// Pushes `pos` horizontally out of a chunk it stands inside, with `rad` to
// spare, and writes the unit push direction into `normal`. A cylinder pushes
// radially (+x from its exact centre); a box pushes through its nearer side
// only, never diagonally.
export function eject(c, pos, rad, normal = _n) {
  if (c.type === 'box') {
    const dx = pos.x - c.x;
    const dz = pos.z - c.z;
    let u = dx * c.cos - dz * c.sin;
    let v = dx * c.sin + dz * c.cos;
    let nu = 0;
    let nv = 0;
    if (c.hx - Math.abs(u) <= c.hz - Math.abs(v)) {
      nu = u < 0 ? -1 : 1;
      u = nu * (c.hx + rad);
    } else {
      nv = v < 0 ? -1 : 1;
      v = nv * (c.hz + rad);
    }
    pos.x = c.x + u * c.cos + v * c.sin;
    pos.z = c.z - u * c.sin + v * c.cos;
    normal.x = nu * c.cos + nv * c.sin;
    normal.z = -nu * c.sin + nv * c.cos;
    return normal;
  }
  let dx = pos.x - c.x;
  let dz = pos.z - c.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d < 1e-4) {
    dx = 1;
    dz = 0;
  } else {
    dx /= d;
    dz /= d;
  }
  const R = edgeRadius(c, dx, dz) + rad;
  pos.x = c.x + dx * R;
  pos.z = c.z + dz * R;
  normal.x = dx;
  normal.z = dz;
  return normal;
}

// Walking collision, after every movement substep of a walking body. prevY is
// the body's height before the substep; snap is true when it was grounded
// and not rising before it.
//
// Any piece the body's circle overlaps can carry it when its top is at most
// a step above the feet, wherever the centre is: a walker reaches a step edge
// with its rim first, and a centre-only rule would push it back from every
// low step except at sprinting speeds, when a single substep happens to jump
// the centre over the edge. Higher pieces push it out.
export function collideFoot(world, body, prevY, snap) {
  const pos = body.pos;
  const vel = body.vel;
  const rad = body.rad;
  const rad2 = rad * rad;
  const s = snap ? snapDown : 0;
  body.hitWall = null;
  let support = null;
  let best = -1e9;
  const list = world._slots[0];
  const count = world.grid.gather(pos.x, pos.z, rad + probeReach, list);
  for (let i = 0; i < count; i++) {
    const c = list[i];
    if (!c.alive) continue;
    const q = closest(c, pos.x, pos.z, _q);
    const mx = pos.x - q.x;
    const mz = pos.z - q.z;
    const d2 = mx * mx + mz * mz;
    if (d2 >= rad2) continue;
    const h = topAt(c, q.x, q.z);
    const bottom = h - c.thick;
    if (pos.y >= h + s || pos.y + body.hgt <= bottom) continue;
    if (canStepUp(h - prevY)) {
      if (h > best) {
        best = h;
        support = c;
      }
      continue;
    }
    if (pos.y >= h) continue;
    if (q.inside) {
      if (vel.y > 0 && prevY + body.hgt <= bottom + headRoom) {
        pos.y = bottom - body.hgt;
        vel.y = 0;
      } else {
        eject(c, pos, rad, _n);
        body.hitWall = c;
        body.hitNx = _n.x;
        body.hitNz = _n.z;
      }
      continue;
    }
    // The circle overlaps an edge from outside: slide it back to touching.
    const d = Math.sqrt(d2);
    let nx;
    let nz;
    if (d > 1e-9) {
      nx = mx / d;
      nz = mz / d;
    } else {
      // Centre exactly on the outline: leave along the way from the centre.
      const ox = pos.x - c.x;
      const oz = pos.z - c.z;
      const o = Math.sqrt(ox * ox + oz * oz);
      nx = o > 1e-9 ? ox / o : 1;
      nz = o > 1e-9 ? oz / o : 0;
    }
    pos.x = q.x + nx * rad;
    pos.z = q.z + nz * rad;
    body.hitWall = c;
    body.hitNx = nx;
    body.hitNz = nz;
  }
  const floor = world.floor;
  if (support === null && floor !== null && pos.y <= floor.y + s && (floor.test === null || floor.test(pos.x, pos.z))) {
    support = floor;
    best = floor.y;
  }
  if (support !== null) {
    pos.y = best;
    if (vel.y < 0) vel.y = 0;
    body.grounded = true;
    body.ground = support;
    body.lastGround = support;
  } else {
    body.grounded = false;
    body.ground = null;
  }
}
