import { isLong, isRamp } from './Chunk.js';
import { alongOf, closest, endX, endZ, topAt } from './footprint.js';
import { feasible, navRules } from './navRules.js';

// Where a walker crosses from one navigation node to the next: the crossing
// test behind both the graph's edges and a bot's tick-by-tick steering.

const _q = { x: 0, z: 0, inside: false };
const _cand = new Float64Array(12); // up to six candidate arrival points
const _pt = { x: 0, z: 0 };

// A node a search may pass through.
export const navOk = (n) => n.alive && !(n.shakeT > 0) && n.walk;

// Pulls the point {x, z} at least m inside the node's footprint (a
// cylinder's plain radius, not an island's outline). The floor has no edge.
export function inset(node, p, m) {
  if (node.floor) return p;
  if (node.type === 'cyl') {
    const dx = p.x - node.x;
    const dz = p.z - node.z;
    const d = Math.sqrt(dx * dx + dz * dz);
    const lim = Math.max(0, node.r - m);
    if (d > lim && d > 0.001) {
      p.x = node.x + (dx / d) * lim;
      p.z = node.z + (dz / d) * lim;
    }
    return p;
  }
  if (node.type === 'box') {
    const dx = p.x - node.x;
    const dz = p.z - node.z;
    const lu = Math.max(0, node.hx - m);
    const lv = Math.max(0, node.hz - m);
    let u = dx * node.cos - dz * node.sin;
    let v = dx * node.sin + dz * node.cos;
    u = u < -lu ? -lu : u > lu ? lu : u;
    v = v < -lv ? -lv : v > lv ? lv : v;
    p.x = node.x + u * node.cos + v * node.sin;
    p.z = node.z - u * node.sin + v * node.cos;
  }
  return p;
}

let _count = 0;
function add(x, z) {
  _cand[_count++] = x;
  _cand[_count++] = z;
}

// Candidate arrival points on b, in the order that decides ties.
function candidates(a, b, px, pz) {
  _count = 0;
  const bLong = isLong(b);
  if (bLong) {
    add(endX(b, 1), endZ(b, 1));
    add(endX(b, -1), endZ(b, -1));
  } else {
    closest(b, px, pz, _q);
    add(_q.x, _q.z);
    if (!a.floor) {
      closest(b, a.x, a.z, _q);
      add(_q.x, _q.z);
    }
    if (isRamp(b)) {
      add(endX(b, 1), endZ(b, 1));
      add(endX(b, -1), endZ(b, -1));
    }
  }
  if ((isLong(a) || isRamp(a)) && !bLong) {
    for (let s = 1; s >= -1; s -= 2) {
      closest(b, endX(a, s), endZ(a, s), _q);
      add(_q.x, _q.z);
    }
  }
  return _count;
}

// With navLos, a jump needs a clear path sampled above its higher end.
function flightClear(world, ax, az, bx, bz, y) {
  const g = Math.sqrt((bx - ax) * (bx - ax) + (bz - az) * (bz - az));
  const count = Math.ceil(g / navRules.flightStep) + 2;
  for (let i = 0; i < count; i++) {
    const f = i / (count - 1);
    if (world.solidAt(ax + (bx - ax) * f, y, az + (bz - az) * f) !== null) return false;
  }
  return true;
}

export const newCrossing = () => ({ ax: 0, az: 0, ay: 0, bx: 0, bz: 0, by: 0, g: 0, walk: false });

// The cheapest crossing from a to b for a walker at (px, pz), written into
// out, or null. Ties keep the first candidate.
export function portal(world, a, b, px, pz, out) {
  const count = candidates(a, b, px, pz);
  const aLong = isLong(a);
  let bestCost = Infinity;
  for (let i = 0; i < count; i += 2) {
    const cx = _cand[i];
    const cz = _cand[i + 1];
    let dx;
    let dz;
    if (aLong) {
      const s = alongOf(a, cx, cz) > 0 ? 1 : -1;
      dx = endX(a, s);
      dz = endZ(a, s);
    } else {
      closest(a, cx, cz, _q);
      dx = _q.x;
      dz = _q.z;
    }
    const g = Math.sqrt((cx - dx) * (cx - dx) + (cz - dz) * (cz - dz));
    const ha = topAt(a, dx, dz);
    const hb = topAt(b, cx, cz);
    const kind = feasible(g, hb - ha);
    if (kind === 0) continue;
    if (kind === 2 && world.navLos && !flightClear(world, dx, dz, cx, cz, Math.max(ha, hb) + navRules.flightLift)) continue;
    const cost =
      Math.sqrt((dx - px) * (dx - px) + (dz - pz) * (dz - pz)) + navRules.gapCost * g + (kind === 2 ? navRules.jumpCost : 0);
    if (!(cost < bestCost)) continue;
    bestCost = cost;
    out.ax = dx;
    out.az = dz;
    out.ay = ha;
    out.bx = cx;
    out.bz = cz;
    out.by = hb;
    out.g = g;
    out.walk = kind === 1;
  }
  if (bestCost === Infinity) return null;
  if (out.walk) {
    _pt.x = out.bx;
    _pt.z = out.bz;
    inset(b, _pt, navRules.walkInset);
    out.bx = _pt.x;
    out.bz = _pt.z;
    if (!aLong) {
      _pt.x = out.ax;
      _pt.z = out.az;
      inset(a, _pt, navRules.walkInset);
      out.ax = _pt.x;
      out.az = _pt.z;
    }
  }
  return out;
}
