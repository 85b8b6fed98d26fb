import { Bone, BufferAttribute, Skeleton, SkinnedMesh } from 'three';
import { MeshKit } from '../../worlds/MeshKit.js';

// A mesh kit for models of rigid joints: every part is drawn in its joint's
// rest frame and bound wholly to that joint's bone, so the model is one
// skinned mesh per material however many joints it has, and the joints
// still move like nodes (position, rotation, scale of the bones).
//
// A kit given a name keeps its skinned geometries under it: later kits of
// that name draw nothing and bind new bones to the same geometries, so ten
// riders of one mount hold its geometry once. The name must stand for all
// the drawing depends on, and the joints must be made in the same order.
// Shared geometries outlive every match; only the skeletons (their bone
// textures) belong to a model.

const NO_CAST = new Set(['glass', 'glow', 'jet', 'flame', 'band', 'membrane']);
const baked = new Map(); // name → {material key: skinned geometry}

export class JointKit {
  constructor(name = null) {
    this.name = name;
    this.shared = name === null ? null : baked.get(name) ?? null;
    this.kit = new MeshKit();
    this.bones = [];
    this.rest = [];
    this.owner = new Map(); // material key → bone index per vertex
  }

  // A joint at (x, y, z) in its parent's frame (a joint of this kit, or
  // none for the model root). Rest frames only translate.
  joint(name, parent, x = 0, y = 0, z = 0) {
    const bone = new Bone();
    bone.name = name;
    bone.position.set(x, y, z);
    const p = parent ? this.rest[this.bones.indexOf(parent)] : [0, 0, 0];
    if (parent) parent.add(bone);
    this.bones.push(bone);
    this.rest.push([p[0] + x, p[1] + y, p[2] + z]);
    return bone;
  }

  // Draws fn(kit) in the bone's rest frame; what it adds follows the bone.
  on(bone, fn) {
    if (this.shared) return this;
    const index = this.bones.indexOf(bone);
    const before = new Map();
    for (const [key, b] of this.kit.buffers) before.set(key, b.p.length / 3);
    const [x, y, z] = this.rest[index];
    this.kit.at(x, y, z, 0, 0, 0, fn);
    for (const [key, b] of this.kit.buffers) {
      if (!this.owner.has(key)) this.owner.set(key, []);
      const owner = this.owner.get(key);
      for (let i = before.get(key) ?? 0; i < b.p.length / 3; i++) owner.push(index);
    }
    return this;
  }

  // Adds the root bones and one skinned mesh per key to `parent`, bound in
  // the rest pose; returns {meshes: {key: mesh}, skeleton}.
  build(parent, materials, shadows = true) {
    for (const bone of this.bones) if (!bone.parent) parent.add(bone);
    parent.updateMatrixWorld(true);
    const skeleton = new Skeleton(this.bones);
    const geos = this.shared ?? this.bake();
    const meshes = {};
    for (const key of Object.keys(geos)) {
      const mesh = new SkinnedMesh(geos[key], materials[key] ?? materials.dark);
      mesh.name = key;
      mesh.castShadow = shadows && !NO_CAST.has(key);
      mesh.receiveShadow = shadows && key !== 'glow' && key !== 'membrane';
      // The joints carry parts far from the rest pose's bounds.
      mesh.frustumCulled = false;
      parent.add(mesh);
      mesh.bind(skeleton);
      meshes[key] = mesh;
    }
    skeleton.update();
    return { meshes, skeleton };
  }

  // The drawn parts as one geometry per key, each vertex bound to its joint.
  bake() {
    const geos = {};
    for (const key of this.kit.buffers.keys()) {
      const geo = this.kit.geo(key);
      const owner = this.owner.get(key) ?? [];
      const n = geo.attributes.position.count;
      const index = new Uint16Array(n * 4);
      const weight = new Float32Array(n * 4);
      for (let i = 0; i < n; i++) { index[i * 4] = owner[i] ?? 0; weight[i * 4] = 1; }
      geo.setAttribute('skinIndex', new BufferAttribute(index, 4));
      geo.setAttribute('skinWeight', new BufferAttribute(weight, 4));
      geos[key] = geo;
    }
    if (this.name !== null) baked.set(this.name, Object.freeze(geos));
    return geos;
  }
}
