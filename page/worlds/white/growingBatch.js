import { BatchedMesh, BufferAttribute, BufferGeometry } from 'three';

// A batched mesh that grows: its buffers double when a geometry does not
// fit, and its instance count when instances run out, so callers need not
// know the sizes of meshes that are still being made. Growing copies the
// whole batch, so sizes should be chosen to fit what is expected.

// A lone degenerate triangle with the batch's attributes: adding it makes
// the batch allocate its buffers now (at match start), not with the first
// real mesh in play.
function seed(coloured) {
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(new Float32Array(9), 3));
  g.setAttribute('normal', new BufferAttribute(new Float32Array(9), 3));
  if (coloured) g.setAttribute('color', new BufferAttribute(new Float32Array(9), 3));
  g.setIndex(new BufferAttribute(new Uint16Array([0, 1, 2]), 1));
  return g;
}

export class GrowingBatch {
  // size: { verts, index, instances } to start with; coloured: whether its
  // meshes carry vertex colours.
  constructor(root, material, name, { verts = 1 << 16, index = 1 << 18, instances = 32 } = {}, coloured = false) {
    this.mesh = new BatchedMesh(instances, verts, index, material);
    this.mesh.name = name;
    this.mesh.frustumCulled = false; // spread along the course; its instances are culled
    this.verts = 0;
    this.index = 0;
    this.instances = 0;
    this.cap = { verts, index, instances };
    this.root = root;
    this.addGeometry(seed(coloured));
    root.add(this.mesh);
  }

  addGeometry(geo) {
    const v = geo.attributes.position.count;
    const n = geo.index.count;
    if (this.verts + v > this.cap.verts || this.index + n > this.cap.index) {
      this.cap.verts = Math.max(2 * this.cap.verts, this.verts + v);
      this.cap.index = Math.max(2 * this.cap.index, this.index + n);
      this.mesh.setGeometrySize(this.cap.verts, this.cap.index);
    }
    this.verts += v;
    this.index += n;
    return this.mesh.addGeometry(geo);
  }

  addInstance(id) {
    if (this.instances >= this.cap.instances) {
      this.cap.instances *= 2;
      this.mesh.setInstanceCount(this.cap.instances);
    }
    this.instances++;
    return this.mesh.addInstance(id);
  }

  deleteInstance(id) {
    this.mesh.deleteInstance(id);
    this.instances--;
  }

  dispose() {
    this.root.remove(this.mesh);
    this.mesh.dispose();
  }
}
