// Assembles one character as a binary glTF: the skeleton as nodes named
// with the rig prefix, the skinned body, the eyes as their own skinned mesh
// (so the runtime can leave them undyed by name), one plain PBR material per
// mesh with vertex colours, and the baked clips.
import { Document, NodeIO } from '@gltf-transform/core';
import { BONE_PREFIX } from './skeleton.js';

// MeshStandardMaterial-compatible values: matte skin and cloth, glossy eyes
const BODY_ROUGHNESS = 0.82, EYE_ROUGHNESS = 0.22;

export async function writeGlb({ kind, skeleton, body, eyes, clips, extras }) {
  const doc = new Document();
  doc.getRoot().getAsset().generator = 'Corvantis character generator';
  const buf = doc.createBuffer();
  const acc = (type, array, normalized = false) => doc.createAccessor().setType(type).setArray(array).setBuffer(buf).setNormalized(normalized);
  const root = doc.createNode(kind);
  doc.getRoot().setDefaultScene(doc.createScene('Scene').addChild(root));

  const index = Object.fromEntries(skeleton.map((b, i) => [b.name, i]));
  const nodes = {};
  for (const b of skeleton) {
    const n = doc.createNode(BONE_PREFIX + b.name);
    const ph = b.parent ? skeleton[index[b.parent]].head : [0, 0, 0];
    n.setTranslation([b.head[0] - ph[0], b.head[1] - ph[1], b.head[2] - ph[2]]);
    nodes[b.name] = n;
    (b.parent ? nodes[b.parent] : root).addChild(n);
  }
  // rest rotations are identity, so each inverse bind is a plain translation
  const ibm = new Float32Array(16 * skeleton.length);
  skeleton.forEach((b, i) => ibm.set([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -b.head[0], -b.head[1], -b.head[2], 1], 16 * i));
  const skin = doc.createSkin('Armature').setInverseBindMatrices(acc('MAT4', ibm)).setSkeleton(nodes.Hips);
  for (const b of skeleton) skin.addJoint(nodes[b.name]);

  const skinned = (name, m, roughness) => {
    const mat = doc.createMaterial(name).setBaseColorFactor([1, 1, 1, 1]).setRoughnessFactor(roughness).setMetallicFactor(0);
    const nv = m.positions.length / 3;
    const prim = doc.createPrimitive()
      .setAttribute('POSITION', acc('VEC3', m.positions))
      .setAttribute('NORMAL', acc('VEC3', m.normals))
      .setAttribute('COLOR_0', acc('VEC4', m.colors, true))
      .setAttribute('JOINTS_0', acc('VEC4', m.joints))
      .setAttribute('WEIGHTS_0', acc('VEC4', m.weights, true))
      .setIndices(acc('SCALAR', nv < 65536 ? Uint16Array.from(m.indices) : m.indices))
      .setMaterial(mat);
    root.addChild(doc.createNode(name).setMesh(doc.createMesh(name).addPrimitive(prim)).setSkin(skin));
  };
  skinned('Body', body, BODY_ROUGHNESS);
  skinned('Eyes', eyes, EYE_ROUGHNESS);

  for (const clip of clips) {
    const anim = doc.createAnimation(clip.name);
    const input = acc('SCALAR', clip.times);
    const channel = (node, path, output) => {
      const s = doc.createAnimationSampler().setInput(input).setOutput(output).setInterpolation('LINEAR');
      anim.addSampler(s).addChannel(doc.createAnimationChannel().setTargetNode(node).setTargetPath(path).setSampler(s));
    };
    // rotations as normalised 16-bit integers (allowed by glTF for rotation
    // outputs): half the bytes, and 1/32767 is far below a visible angle
    for (const b of skeleton) if (clip.tracks[b.name]) channel(nodes[b.name], 'rotation', acc('VEC4', Int16Array.from(clip.tracks[b.name], (v) => Math.round(v * 32767)), true));
    channel(nodes.Hips, 'translation', acc('VEC3', clip.hips));
  }
  root.setExtras(extras);
  return new NodeIO().writeBinary(doc);
}
