import { BatchedMesh, BufferAttribute, BufferGeometry } from 'three';
import { groundGrids } from './segmentGround.js';

// The ground of every shown segment as one batched mesh per material: the
// ice, the inner walls, snow caps, far ranges and cliff walls of all
// segments cost five draw calls a pass instead of nine per segment. Each
// piece is an instance, culled on its own. Segments take fixed slots whose
// buffer ranges are overwritten when a slot is reused, since every segment's
// grids have the same size. The batches and every slot's ranges are made
// with the scenery, so a match in play only ever copies into them.

// use, pieces per segment, receives shadows, draw order
const uses = Object.freeze([
  ['floor', 1, true, 0],
  ['inner', 2, false, 0],
  ['cap', 2, true, 0],
  ['range', 2, false, 0],
  ['cliff', 2, false, 1], // translucent: after the opaque ground
]);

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
    for (let s = slots - 1; s >= 0; s--) this.free.push(s);
    for (const [use, per, shadow, order] of uses) {
      const g = blank(groundGrids[use]);
      const n = slots * per;
      const b = new BatchedMesh(n, n * g.attributes.position.count, n * g.index.count, mats[use]);
      b.name = `white-ground-${use}`;
      b.receiveShadow = shadow;
      b.castShadow = false;
      b.renderOrder = order;
      b.frustumCulled = false; // the whole batch spans the course; its pieces are culled
      for (let s = 0; s < slots; s++) {
        const list = [];
        for (let k = 0; k < per; k++) {
          const id = b.addGeometry(g);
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

  // A free slot for a segment, or −1 when all are taken (the segment is
  // then not shown).
  take() {
    return this.free.pop() ?? -1;
  }

  // Puts use number `step` (of five) of ground (what `segmentGround` gives)
  // into slot: one a frame keeps a segment's copying short. Returns whether
  // the segment is complete.
  put(slot, ground, step) {
    const [use, per] = uses[step];
    const pieces = per === 1 ? [ground[use]] : ground[use];
    const b = this.batches[use];
    for (let k = 0; k < per; k++) {
      const [id, inst] = this.ids[slot][use][k];
      b.setGeometryAt(id, geometryOf(pieces[k]));
      b.setVisibleAt(inst, true);
    }
    return step === uses.length - 1;
  }

  remove(slot) {
    if (slot < 0 || this.free.includes(slot)) return;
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
