import { Document, NodeIO } from '@gltf-transform/core';
import { Bone, Euler, Matrix4, Quaternion, Vector3 } from 'three';

// A small rigged character for the tests and the bench, written as a real GLB
// so the loader's whole road (decode, parse, validate) is exercised: the
// mixamorig skeleton in a T-pose facing +z, boxes skinned rigidly to their
// bones, vertex colours (a blue suit, a skin-toned head and hands, a white
// stripe) and simple clips. Test use only.

// [name, parent, offset from the parent along its +y (m), turn about z (rad)]
const rig = [
  ['Hips', null, 0, 0],
  ['Spine', 'Hips', 0.1, 0], ['Spine1', 'Spine', 0.12, 0], ['Spine2', 'Spine1', 0.12, 0],
  ['Neck', 'Spine2', 0.16, 0], ['Head', 'Neck', 0.1, 0],
  ['LeftShoulder', 'Spine2', 0.12, -Math.PI / 2], ['LeftArm', 'LeftShoulder', 0.12, 0],
  ['LeftForeArm', 'LeftArm', 0.28, 0], ['LeftHand', 'LeftForeArm', 0.26, 0],
  ['RightShoulder', 'Spine2', 0.12, Math.PI / 2], ['RightArm', 'RightShoulder', 0.12, 0],
  ['RightForeArm', 'RightArm', 0.28, 0], ['RightHand', 'RightForeArm', 0.26, 0],
  ['LeftUpLeg', 'Hips', 0, Math.PI], ['LeftLeg', 'LeftUpLeg', 0.44, 0], ['LeftFoot', 'LeftLeg', 0.42, 0],
  ['RightUpLeg', 'Hips', 0, Math.PI], ['RightLeg', 'RightUpLeg', 0.44, 0], ['RightFoot', 'RightLeg', 0.42, 0],
];
// Shoulders and upper legs sit beside the spine, not on it.
const side = { LeftShoulder: [0.02, 0], RightShoulder: [-0.02, 0], LeftUpLeg: [0.1, -0.04], RightUpLeg: [-0.1, -0.04] };

const suit = [0.1, 0.16, 0.3];
const skin = [0.6, 0.27, 0.12]; // linear, a warm skin tone
const white = [0.9, 0.9, 0.9];
// [bone, centre (world, T-pose), half extents, colour]
const parts = [
  ['Hips', [0, 0.98, 0], [0.16, 0.09, 0.1], suit],
  ['Spine1', [0, 1.22, 0], [0.17, 0.16, 0.11], suit],
  ['Spine2', [0, 1.36, 0.11], [0.05, 0.05, 0.01], white],
  ['Head', [0, 1.6, 0], [0.1, 0.12, 0.11], skin],
  ['LeftArm', [0.3, 1.4, 0], [0.14, 0.05, 0.05], suit], ['RightArm', [-0.3, 1.4, 0], [0.14, 0.05, 0.05], suit],
  ['LeftForeArm', [0.57, 1.4, 0], [0.13, 0.04, 0.04], suit], ['RightForeArm', [-0.57, 1.4, 0], [0.13, 0.04, 0.04], suit],
  ['LeftHand', [0.76, 1.4, 0], [0.06, 0.03, 0.04], skin], ['RightHand', [-0.76, 1.4, 0], [0.06, 0.03, 0.04], skin],
  ['LeftUpLeg', [0.1, 0.72, 0], [0.07, 0.22, 0.07], suit], ['RightUpLeg', [-0.1, 0.72, 0], [0.07, 0.22, 0.07], suit],
  ['LeftLeg', [0.1, 0.3, 0], [0.06, 0.21, 0.06], suit], ['RightLeg', [-0.1, 0.3, 0], [0.06, 0.21, 0.06], suit],
  ['LeftFoot', [0.1, 0.04, 0.05], [0.05, 0.04, 0.11], suit], ['RightFoot', [-0.1, 0.04, 0.05], [0.05, 0.04, 0.11], suit],
];

function bones(hipsY) {
  const byName = {};
  for (const [name, parent, up, turn] of rig) {
    const b = new Bone();
    b.name = 'mixamorig' + name;
    const [sx, sy] = side[name] ?? [0, 0];
    b.position.set(sx, parent ? up + sy : hipsY, 0);
    b.quaternion.setFromEuler(new Euler(0, 0, turn));
    if (parent) byName[parent].add(b);
    byName[name] = b;
  }
  byName.Hips.updateMatrixWorld(true);
  return byName;
}

function boxInto(out, centre, half, colour, joint) {
  const [cx, cy, cz] = centre;
  const [hx, hy, hz] = half;
  const faces = [
    [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [[-1, 0, 0], [0, 0, 1], [0, 1, 0]],
    [[0, 1, 0], [0, 0, 1], [1, 0, 0]], [[0, -1, 0], [1, 0, 0], [0, 0, 1]],
    [[0, 0, 1], [1, 0, 0], [0, 1, 0]], [[0, 0, -1], [0, 1, 0], [1, 0, 0]],
  ];
  for (const [n, u, v] of faces) {
    const first = out.p.length / 3;
    for (const [a, b] of [[-1, -1], [1, -1], [1, 1], [-1, 1]]) {
      out.p.push(
        cx + (n[0] + a * u[0] + b * v[0]) * hx,
        cy + (n[1] + a * u[1] + b * v[1]) * hy,
        cz + (n[2] + a * u[2] + b * v[2]) * hz,
      );
      out.n.push(...n);
      out.c.push(...colour, 1);
      out.j.push(joint, 0, 0, 0);
      out.w.push(1, 0, 0, 0);
    }
    out.i.push(first, first + 1, first + 2, first, first + 2, first + 3);
  }
}

function track(doc, buffer, node, path, times, values) {
  const input = doc.createAccessor().setType('SCALAR').setArray(new Float32Array(times)).setBuffer(buffer);
  const output = doc.createAccessor().setType(path === 'translation' ? 'VEC3' : 'VEC4')
    .setArray(new Float32Array(values)).setBuffer(buffer);
  const sampler = doc.createAnimationSampler().setInput(input).setOutput(output).setInterpolation('LINEAR');
  return [doc.createAnimationChannel().setTargetNode(node).setTargetPath(path).setSampler(sampler), sampler];
}

const q = new Quaternion();
function swing(bone, axis, amp, phase, times, period) {
  const out = [];
  for (const t of times) {
    q.setFromAxisAngle(axis, amp * Math.sin((2 * Math.PI * t) / period + phase));
    const r = bone.quaternion.clone().multiply(q);
    out.push(r.x, r.y, r.z, r.w);
  }
  return out;
}

const allClips = ['Idle', 'Walk', 'Run', 'Jump@0.483,0.750,1.100', 'Swim', 'Fly'];

// `clips`: names to include; `scale` stretches the whole figure (the models
// are scaled to height by the store, so a tiny figure tests that rule).
export async function fixtureGlb({ clips = allClips, scale = 1 } = {}) {
  const b = bones(0.98 * scale);
  const doc = new Document();
  const buffer = doc.createBuffer();
  const scene = doc.createScene('Scene');
  const nodes = {};
  for (const [name, parent] of rig) {
    const bone = b[name];
    const n = doc.createNode(bone.name)
      .setTranslation(bone.position.toArray().map((v, i) => (i === 1 && !parent ? v : v * scale)))
      .setRotation(bone.quaternion.toArray());
    if (parent) nodes[parent].addChild(n);
    nodes[name] = n;
  }
  const armature = doc.createNode('Armature').addChild(nodes.Hips);
  scene.addChild(armature);
  const joints = rig.map(([name]) => name);
  // Bind matrices from the bones at the fixture's own scale.
  const scaled = bones(0.98 * scale);
  for (const [name, parent] of rig) if (parent) scaled[name].position.multiplyScalar(scale);
  scaled.Hips.updateMatrixWorld(true);
  const ibm = [];
  for (const name of joints) ibm.push(...new Matrix4().copy(scaled[name].matrixWorld).invert().elements);
  const skin = doc.createSkin().setSkeleton(nodes.Hips)
    .setInverseBindMatrices(doc.createAccessor().setType('MAT4').setArray(new Float32Array(ibm)).setBuffer(buffer));
  for (const name of joints) skin.addJoint(nodes[name]);
  const bodyMat = doc.createMaterial('Body').setBaseColorFactor([1, 1, 1, 1]).setRoughnessFactor(0.7);
  const eyeMat = doc.createMaterial('Eye').setBaseColorFactor([0.05, 0.05, 0.06, 1]);
  const mesh = (name, list, material) => {
    const g = { p: [], n: [], c: [], j: [], w: [], i: [] };
    for (const [bone, centre, half, colour] of list) {
      boxInto(g, centre.map((v) => v * scale), half.map((v) => v * scale), colour, joints.indexOf(bone));
    }
    const acc = (type, array) => doc.createAccessor().setType(type).setArray(array).setBuffer(buffer);
    const prim = doc.createPrimitive()
      .setAttribute('POSITION', acc('VEC3', new Float32Array(g.p)))
      .setAttribute('NORMAL', acc('VEC3', new Float32Array(g.n)))
      .setAttribute('COLOR_0', acc('VEC4', new Float32Array(g.c)))
      .setAttribute('JOINTS_0', acc('VEC4', new Uint16Array(g.j)))
      .setAttribute('WEIGHTS_0', acc('VEC4', new Float32Array(g.w)))
      .setIndices(acc('SCALAR', new Uint16Array(g.i)))
      .setMaterial(material);
    const node = doc.createNode(name).setMesh(doc.createMesh(name).addPrimitive(prim)).setSkin(skin);
    scene.addChild(node);
  };
  mesh('Body', parts, bodyMat);
  mesh('Eyes', [['Head', [0, 1.63, 0.11], [0.06, 0.015, 0.005], [0.02, 0.02, 0.02]]], eyeMat);
  const times = [];
  for (let i = 0; i <= 24; i++) times.push((i / 24) * 1.3);
  const X = new Vector3(1, 0, 0);
  for (const name of clips) {
    const anim = doc.createAnimation(name);
    const period = name.startsWith('Run') ? 0.65 : name.startsWith('Walk') ? 1.0 : 1.3;
    const amp = name.startsWith('Idle') ? 0.03 : 0.5;
    for (const [leg, ph] of [['LeftUpLeg', 0], ['RightUpLeg', Math.PI]]) {
      const [ch, s] = track(doc, buffer, nodes[leg], 'rotation', times, swing(b[leg], X, amp, ph, times, period));
      anim.addChannel(ch).addSampler(s);
    }
    if (name.startsWith('Jump')) {
      const lift = times.flatMap((t) => [0, (0.98 + 0.3 * Math.sin((Math.PI * t) / 1.3)) * scale, 0]);
      const [ch, s] = track(doc, buffer, nodes.Hips, 'translation', times, lift);
      anim.addChannel(ch).addSampler(s);
    }
  }
  return new NodeIO().writeBinary(doc);
}

export async function fixtureBase64(options) {
  return Buffer.from(await fixtureGlb(options)).toString('base64');
}

// Both bodies from the fixture, into the character store.
export async function loadFixture() {
  const { loadCharacters } = await import('./loadCharacters.js');
  return loadCharacters({ man: await fixtureBase64(), woman: await fixtureGlb({ scale: 0.93 }) });
}
