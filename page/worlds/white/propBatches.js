import { Euler, Matrix4, Quaternion, Vector3 } from 'three';
import { propModels } from '../propModels.js';
import { GrowingBatch } from './growingBatch.js';

// The glacier's props as one batched mesh per material (ice, rock), so all
// of them cost two draw calls a pass; each prop is an instance, culled on
// its own, and a model's mesh enters its batch once, when it first arrives.
// Props far from the camera switch to the model's far mesh when it is in.

const farFrom = 420; // m from the camera where a prop takes its far mesh
const band = 30; // m either side of it where it keeps the one it has

const pos = new Vector3();
const rot = new Quaternion();
const scl = new Vector3();
const turn = new Euler();
const mat = new Matrix4();

export class PropBatches {
  constructor(root, mats) {
    this.root = root;
    // Room for every model of the family at its drawn grid step (the 16 ice
    // models take 95 k vertices and 565 k indices, the 12 rock ones 70 k
    // and 414 k; far meshes a sixth of that), so a batch never grows in play.
    this.ice = new GrowingBatch(root, mats.ice, 'white-props-ice', { verts: 120000, index: 720000, instances: 64 });
    this.rock = new GrowingBatch(root, mats.rock, 'white-props-rock', { verts: 90000, index: 530000, instances: 64 });
    for (const b of [this.ice, this.rock]) {
      b.mesh.castShadow = true;
      b.mesh.receiveShadow = true;
    }
    this.models = new Map(); // model index → geometry id in its batch
    this.far = new Map(); // model index → its far mesh's geometry id
    this.shown = new Map(); // placed object → [instance id, whether far]
  }

  batchOf(m) {
    return propModels[m].kind === 'ice' ? this.ice : this.rock;
  }

  // Whether model m's mesh (its far mesh with `far`) is in its batch; puts
  // `geo` in when given.
  hasModel(m, geo = null, far = false) {
    const ids = far ? this.far : this.models;
    if (ids.has(m)) return true;
    if (!geo) return false;
    ids.set(m, this.batchOf(m).addGeometry(geo));
    return true;
  }

  // A placed object (see segments) as an instance; its model must be in.
  add(o) {
    const b = this.batchOf(o.m);
    const id = b.addInstance(this.models.get(o.m));
    this.shown.set(o, [id, false]);
    this.place(o, id, 0);
    return id;
  }

  // Puts instance `id` at its object, tilted by `tilt` about x (toppling).
  place(o, id, tilt) {
    pos.set(o.x, o.y, o.z);
    rot.setFromEuler(turn.set(tilt, o.yaw, 0));
    scl.setScalar(o.s);
    this.batchOf(o.m).mesh.setMatrixAt(id, mat.compose(pos, rot, scl));
  }

  // Near or far mesh for every prop, by its distance from the eye.
  detail(eye) {
    for (const [o, shown] of this.shown) {
      const far = this.far.get(o.m);
      if (far === undefined) continue;
      const d = Math.sqrt((o.x - eye.x) ** 2 + (o.y - eye.y) ** 2 + (o.z - eye.z) ** 2);
      const want = shown[1] ? d > farFrom - band : d > farFrom + band;
      if (want === shown[1]) continue;
      shown[1] = want;
      this.batchOf(o.m).mesh.setGeometryIdAt(shown[0], want ? far : this.models.get(o.m));
    }
  }

  remove(o, id) {
    this.batchOf(o.m).deleteInstance(id);
    this.shown.delete(o);
  }

  dispose() {
    this.ice.dispose();
    this.rock.dispose();
  }
}
