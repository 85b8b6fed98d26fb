import { cos, sin } from '../base/detMath.js';

// One solid shape of a World: a box (flat, yawed or sloped into a ramp), a
// vertical cylinder, or an island (a cylinder with an irregular outline and
// surface). The floor and the distance-field terrain use the same record so
// that every query sees one shape of object. Every field exists from the
// start, including those other layers write later (crumbling, building, path
// search, builder costs), so the record never changes shape in play.
export class Chunk {
  constructor(type) {
    this.id = 0;
    this.type = type; // "box", "cyl", "floor" or "field"
    this.x = 0;
    this.z = 0;
    this.hx = 0; // m, boxes: half extent across
    this.hz = 0; // m, boxes: half extent along
    this.yaw = 0;
    this.cos = 1;
    this.sin = 0;
    this.r = 0; // m, cylinders and islands
    this.br = 0; // m, bounding radius for binning
    this.dy = 0; // m, ramps: rise from the −hz end to the +hz end
    this.out = null; // islands: (dx, dz) → outline factor
    this.hf = null; // islands: (dx, dz) → height offset
    this.top = 0; // m, upper surface at the centre
    this.baseTop = 0;
    this.thick = 1; // m below the upper surface
    this.walk = true;
    this.kind = 'rock';
    this.destructible = false;
    this.hp = 60;
    this.crumble = false;
    this.regrow = 0; // s
    this.team = -1;
    this.data = null;
    this.alive = true;
    this.mesh = null;
    // Crumble state, written by the destructibles layer and by walkers.
    this.shakeT = 0;
    this.occ = -1; // no tick yet: frame 0 must not read as stood on
    this.occN = 0;
    this.wasOcc = false;
    this.twoT = 0;
    this.forced = false;
    this.regrowT = 0; // s until a crumbled piece starts rising back
    this.riseT = 0; // s of that rise still to run; solid again when it ends
    this.bornT = 0;
    this.doomed = false; // set when a world dooms the piece to fall
    // Navigation: link cache, per-search bookkeeping, builder extras.
    this.links = null;
    this.linkV = 0;
    this.pr = 0;
    this.pd = 0;
    this.pp = null;
    this.pdone = 0;
    this.cost = 0;
    this.hot = false;
    // Grid cells the chunk was binned into, inclusive.
    this.gx0 = 0;
    this.gx1 = -1;
    this.gz0 = 0;
    this.gz1 = -1;
    // Floor and field records only.
    this.floor = false;
    this.field = false;
    this.y = 0;
    this.test = null;
    this.cave = false;
  }

  // Sets the yaw and stores its cosine and sine once, as every box query
  // uses them.
  setYaw(yaw) {
    this.yaw = yaw;
    this.cos = cos(yaw);
    this.sin = sin(yaw);
  }

  static floorAt(y, test) {
    const f = new Chunk('floor');
    f.floor = true;
    f.y = y;
    f.top = y;
    f.baseTop = y;
    f.br = 1e4;
    f.thick = 100;
    f.kind = 'floor';
    f.test = test ?? null;
    return f;
  }

  // One record stands for every hit on the distance-field terrain. Its
  // position fields are fixed rather than taken from whichever query met the
  // terrain first, so no query (a camera ray included) leaves a trace.
  static fieldRecord() {
    const f = new Chunk('field');
    f.id = -1;
    f.field = true;
    f.kind = 'terrain';
    f.walk = false;
    f.hp = 1e9;
    f.br = 1;
    return f;
  }
}

export const isRamp = (c) => c.type === 'box' && c.dy !== 0;
// A plank, bridge or walkway, entered and left only over its ends.
export const isLong = (c) => c.type === 'box' && c.hz > 2.4 * c.hx;
