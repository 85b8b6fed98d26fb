import { worldLimits } from './worldLimits.js';

const { cell, cellKey } = worldLimits;

const cellOf = (v) => Math.floor(v / cell);
// Kept to 32-bit integers so map look-ups never box the key. Wrapping far
// out only makes more strangers share a key, which `near` filters anyway.
const keyOf = (cx, cz) => (cx * cellKey + cz) | 0;

const _g = { x: 0, z: 0, r: 0 };

// The uniform grid of a World. Each chunk is binned into every cell its
// bounding square x ± br, z ± br touches and remembers that cell range, so a
// query can report it once, in the first of its cells that the query visits,
// without marking anything on the chunk. A query therefore writes nothing but
// its result list, and a camera ray between ticks leaves the simulation as it
// found it.
export class SpatialGrid {
  constructor() {
    this.cells = new Map(); // key → chunks in insertion order
    // Occupied cell range; queries never look outside it, so a huge radius
    // costs no more than the world is large.
    this.minX = Infinity;
    this.maxX = -Infinity;
    this.minZ = Infinity;
    this.maxZ = -Infinity;
  }

  add(c) {
    c.gx0 = cellOf(c.x - c.br);
    c.gx1 = cellOf(c.x + c.br);
    c.gz0 = cellOf(c.z - c.br);
    c.gz1 = cellOf(c.z + c.br);
    if (c.gx0 < this.minX) this.minX = c.gx0;
    if (c.gx1 > this.maxX) this.maxX = c.gx1;
    if (c.gz0 < this.minZ) this.minZ = c.gz0;
    if (c.gz1 > this.maxZ) this.maxZ = c.gz1;
    for (let cx = c.gx0; cx <= c.gx1; cx++) {
      for (let cz = c.gz0; cz <= c.gz1; cz++) {
        const key = keyOf(cx, cz);
        let list = this.cells.get(key);
        if (list === undefined) this.cells.set(key, (list = []));
        list.push(c);
      }
    }
  }

  // Takes a chunk out of every cell it was binned into; the others keep
  // their order.
  remove(c) {
    for (let cx = c.gx0; cx <= c.gx1; cx++) {
      for (let cz = c.gz0; cz <= c.gz1; cz++) {
        const list = this.cells.get(keyOf(cx, cz));
        const i = list === undefined ? -1 : list.indexOf(c);
        if (i >= 0) list.splice(i, 1);
      }
    }
    c.gx1 = c.gx0 - 1;
  }

  // Writes into store[0 … n−1] every chunk binned in a cell of the square
  // x ± radius, z ± radius, once each, in cell order (cx, then cz, ascending)
  // and insertion order within a cell, and returns n. The store only ever
  // grows; what lies past n is stale. (Setting an array's length to fit
  // would drop or trim its backing store and make the next query allocate
  // a new one.) Two far-apart cells may share a key; a chunk listed under a
  // cell it does not cover is such a stranger and is left out, as it cannot
  // be near.
  gather(x, z, radius, store) {
    _g.x = x;
    _g.z = z;
    _g.r = radius;
    return this.gatherAt(_g, store);
  }

  // gather around the record {x, z, r}. Numbers passed as arguments to a
  // call the engine does not inline are boxed, one small allocation each;
  // this, the big one, takes them in a record.
  gatherAt(p, store) {
    // A NaN bound stays NaN through max/min and the loops do not run.
    const x0 = Math.max(cellOf(p.x - p.r), this.minX);
    const x1 = Math.min(cellOf(p.x + p.r), this.maxX);
    const z0 = Math.max(cellOf(p.z - p.r), this.minZ);
    const z1 = Math.min(cellOf(p.z + p.r), this.maxZ);
    let n = 0;
    for (let cx = x0; cx <= x1; cx++) {
      for (let cz = z0; cz <= z1; cz++) {
        const list = this.cells.get(keyOf(cx, cz));
        if (list === undefined) continue;
        for (let i = 0; i < list.length; i++) {
          const c = list[i];
          if (cx > c.gx1 || cz > c.gz1) continue;
          if (cx !== (c.gx0 > x0 ? c.gx0 : x0) || cz !== (c.gz0 > z0 ? c.gz0 : z0)) continue;
          store[n++] = c;
        }
      }
    }
    return n;
  }

  // The same chunks as an exact list in `out`.
  near(x, z, radius, out) {
    const n = this.gather(x, z, radius, out);
    if (out.length !== n) out.length = n;
    return out;
  }
}
