import { BatchedMesh, BufferAttribute, BufferGeometry } from 'three';
import { SEG } from './courseShape.js';
import { groundGrids } from './segmentGround.js';

// The ground of every shown segment as one batched mesh per material: the
// ice, the inner walls, snow caps, far ranges and cliff walls of all
// segments cost five draw calls a pass instead of nine per segment. Each
// piece is an instance, culled on its own. Segments take fixed slots whose
// buffer ranges are overwritten when a slot is reused, since every segment's
// grids have the same size. The batches and every slot's ranges are made
// with the scenery, so a match in play only ever copies into them.
// A segment's floor has a fine and a coarse piece, and shows the coarse one
// beyond `farFrom` segments from the camera until it comes back within
// `nearFrom`: the gap between the two keeps it from flickering between them.

// use, the grid of each of its pieces in a segment, receives shadows, draw order
const uses = Object.freeze([
  ['floor', ['floor', 'floorFar'], true, 0],
  ['inner', ['inner', 'inner'], false, 0],
  ['cap', ['cap', 'cap'], true, 0],
  ['range', ['range', 'range'], false, 0],
  ['cliff', ['cliff', 'cliff'], false, 1], // translucent: after the opaque ground
]);
const farFrom = 2.75; // segment lengths from the camera to a segment's middle
const nearFrom = 2.25;

// A segment's pieces of one use, from what `segmentGround` gives.
const piecesOf = (ground, use) => (use === 'floor' ? [ground.floor, ground.floorFar] : ground[use]);

function geometryOf(a) {
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(a.position, 3));
  g.setAttribute('normal', new BufferAttribute(a.normal, 3));
  if (a.color) g.setAttribute('color', new BufferAttribute(a.color, 3));
  g.setIndex(new BufferAttribute(a.index, 1));
  return g;
}

// An empty stand-in of a grid's size, to reserve a slot's range.
function blank([cols, rows, coloured]) {
  const n = 3 * (cols + 1) * (rows + 1);
  const a = { position: new Float32Array(n), normal: new Float32Array(n), index: new Uint32Array(6 * cols * rows) };
  if (coloured) a.color = new Float32Array(n);
  return geometryOf(a);
}

export class GroundBatches {
  // slots: how many segments may be shown at once.
  constructor(root, mats, slots) {
    this.root = root;
    this.batches = {}; // use → BatchedMesh
    this.ids = []; // slot → { use: [[geometry id, instance id], …] }
    this.free = [];
    this.seg = new Array(slots).fill(0); // slot → its segment's index
    this.far = new Array(slots).fill(false); // slot → whether its floor is the coarse one
    this.floorIn = new Array(slots).fill(false); // slot → whether its floor is copied in
    for (let s = slots - 1; s >= 0; s--) this.free.push(s);
    for (const [use, grids, shadow, order] of uses) {
      const g = grids.map((name) => blank(groundGrids[name]));
      let verts = 0;
      let index = 0;
      for (const piece of g) {
        verts += slots * piece.attributes.position.count;
        index += slots * piece.index.count;
      }
      const b = new BatchedMesh(slots * grids.length, verts, index, mats[use]);
      b.name = `white-ground-${use}`;
      b.receiveShadow = shadow;
      b.castShadow = false;
      b.renderOrder = order;
      b.frustumCulled = false; // the whole batch spans the course; its pieces are culled
      for (let s = 0; s < slots; s++) {
        const list = [];
        for (let k = 0; k < grids.length; k++) {
          const id = b.addGeometry(g[k]);
          const inst = b.addInstance(id);
          b.setVisibleAt(inst, false);
          list.push([id, inst]);
        }
        (this.ids[s] ??= {})[use] = list;
      }
      root.add(b);
      this.batches[use] = b;
    }
  }

  // A free slot for segment i, or −1 when all are taken (the segment is
  // then not shown).
  take(i = 0) {
    const slot = this.free.pop() ?? -1;
    if (slot >= 0) {
      this.seg[slot] = i;
      this.floorIn[slot] = false;
    }
    return slot;
  }

  // Puts use number `step` (of five) of ground (what `segmentGround` gives)
  // into slot: one a frame keeps a segment's copying short. Returns whether
  // the segment is complete.
  put(slot, ground, step) {
    const [use, grids] = uses[step];
    const pieces = piecesOf(ground, use);
    const b = this.batches[use];
    for (let k = 0; k < grids.length; k++) {
      const [id, inst] = this.ids[slot][use][k];
      b.setGeometryAt(id, geometryOf(pieces[k]));
      b.setVisibleAt(inst, use !== 'floor');
    }
    if (use === 'floor') {
      this.floorIn[slot] = true;
      this.showFloor(slot);
    }
    return step === uses.length - 1;
  }

  // Picks each shown floor's piece for a camera at x along the course.
  detail(x) {
    for (let slot = 0; slot < this.seg.length; slot++) {
      if (!this.floorIn[slot]) continue;
      const d = Math.abs(SEG * (this.seg[slot] + 0.5) - x) / SEG;
      const far = this.far[slot] ? d > nearFrom : d > farFrom;
      if (far !== this.far[slot]) {
        this.far[slot] = far;
        this.showFloor(slot);
      }
    }
  }

  showFloor(slot) {
    const b = this.batches.floor;
    const [[, fine], [, coarse]] = this.ids[slot].floor;
    b.setVisibleAt(fine, !this.far[slot]);
    b.setVisibleAt(coarse, this.far[slot]);
  }

  remove(slot) {
    if (slot < 0 || this.free.includes(slot)) return;
    this.floorIn[slot] = false;
    for (const [use] of uses) for (const [, inst] of this.ids[slot][use]) this.batches[use].setVisibleAt(inst, false);
    this.free.push(slot);
  }

  dispose() {
    for (const b of Object.values(this.batches)) {
      this.root.remove(b);
      b.dispose();
    }
    this.batches = {};
  }
}
