import { BufferAttribute, BufferGeometry, Color, Mesh, SkinnedMesh } from 'three';
import { clamp } from '../base/math.js';
import { hexColour } from '../base/hexColour.js';
import { MeshKit } from '../worlds/MeshKit.js';
import { SLOT, SLOTS, finishOf } from './figureLooks.js';

// The block figure's boxes: the joints, the body, hair, gear and wings as box
// lists, merged per look shape into one geometry per finish (cached, as
// every figure of a shape has the same boxes), and painted per figure.

// Joint name → [parent, x, y, z] (m, in the unscaled figure).
export const JOINTS = {
  hip: ['root', 0, 0.9, 0],
  legL: ['hip', -0.1, -0.05, 0], legR: ['hip', 0.1, -0.05, 0],
  kneeL: ['legL', 0, -0.42, 0], kneeR: ['legR', 0, -0.42, 0],
  chest: ['hip', 0, 0.07, 0], head: ['chest', 0, 0.6, 0],
  armL: ['chest', -0.27, 0.5, 0], armR: ['chest', 0.27, 0.5, 0],
  elbowL: ['armL', 0, -0.3, 0], elbowR: ['armR', 0, -0.3, 0],
  hand: ['elbowR', 0, -0.28, 0],
  cape: ['chest', 0, 0.5, 0.12],
  wingL: ['chest', -0.08, 0.4, 0.13], wingR: ['chest', 0.08, 0.4, 0.13],
  pwL: ['chest', -0.08, 0.42, 0.13], pwR: ['chest', 0.08, 0.42, 0.13],
};

// A recorder of boxes: full sizes, centre and turn, in a joint's frame.
export function boxes() {
  const list = [];
  const add = (joint, slot, sx, sy, sz, x, y, z, rx = 0, ry = 0, rz = 0) =>
    list.push([joint, slot, sx / 2, sy / 2, sz / 2, x, y, z, rx, ry, rz]);
  return { list, add };
}

const HAIR_STYLES = 6;

function bodyBoxes(add, look) {
  const style = clamp(Math.floor(Number(look.hair) || 0), 0, HAIR_STYLES - 1);
  add('hip', 'suit', 0.36, 0.16, 0.22, 0, 0, 0);
  add('hip', 'trim', 0.38, 0.05, 0.24, 0, 0.06, 0);
  for (const [s, x] of [['L', -1], ['R', 1]]) {
    add('leg' + s, 'suit', 0.14, 0.42, 0.16, 0, -0.21, 0);
    add('leg' + s, 'plate', 0.15, 0.12, 0.04, 0, -0.36, -0.08);
    add('knee' + s, 'suit', 0.12, 0.3, 0.14, 0, -0.15, 0);
    add('knee' + s, 'trim', 0.14, 0.14, 0.18, 0, -0.36, -0.01);
    add('knee' + s, 'trim', 0.14, 0.05, 0.1, 0, -0.405, -0.13);
    add('arm' + s, 'plate', 0.16, 0.12, 0.17, 0.01 * x, -0.03, 0);
    add('arm' + s, 'suit', 0.12, 0.26, 0.13, 0, -0.17, 0);
    add('elbow' + s, 'suit', 0.1, 0.2, 0.1, 0, -0.1, 0);
    add('elbow' + s, 'skin', 0.09, 0.09, 0.1, 0, -0.24, 0);
  }
  add('chest', 'suit', 0.4, 0.55, 0.22, 0, 0.28, 0);
  add('chest', 'plate', 0.42, 0.3, 0.24, 0, 0.38, 0);
  add('chest', 'trim', 0.44, 0.04, 0.25, 0, 0.22, 0);
  add('chest', 'trim', 0.12, 0.08, 0.02, 0, 0.41, -0.125);
  add('head', 'skin', 0.1, 0.08, 0.1, 0, 0.02, 0);
  add('head', 'skin', 0.26, 0.28, 0.26, 0, 0.19, 0);
  add('head', 'eye', 0.05, 0.045, 0.02, -0.06, 0.21, -0.13);
  add('head', 'eye', 0.05, 0.045, 0.02, 0.06, 0.21, -0.13);
  add('head', 'skin', 0.04, 0.05, 0.03, 0, 0.15, -0.14);
  // 0 cropped, 1 short, 2 swept fringe, 3 crest, 4 bob, 5 long.
  const hair = [
    () => add('head', 'hair', 0.27, 0.03, 0.27, 0, 0.33, 0.005),
    () => { add('head', 'hair', 0.28, 0.07, 0.28, 0, 0.34, 0.005); add('head', 'hair', 0.28, 0.12, 0.05, 0, 0.27, 0.12); },
    () => { add('head', 'hair', 0.29, 0.08, 0.29, 0, 0.35, 0); add('head', 'hair', 0.3, 0.07, 0.09, 0.02, 0.3, -0.12, 0, 0, -0.25); add('head', 'hair', 0.29, 0.18, 0.06, 0, 0.25, 0.13); },
    () => { add('head', 'hair', 0.27, 0.03, 0.27, 0, 0.33, 0.005); add('head', 'hair', 0.06, 0.12, 0.3, 0, 0.39, 0.01); },
    () => { add('head', 'hair', 0.3, 0.08, 0.3, 0, 0.35, 0); add('head', 'hair', 0.3, 0.24, 0.1, 0, 0.23, 0.12); add('head', 'hair', 0.04, 0.22, 0.26, -0.145, 0.24, 0.01); add('head', 'hair', 0.04, 0.22, 0.26, 0.145, 0.24, 0.01); },
    () => { add('head', 'hair', 0.3, 0.08, 0.3, 0, 0.35, 0); add('head', 'hair', 0.32, 0.5, 0.08, 0, 0.12, 0.15); add('head', 'hair', 0.04, 0.3, 0.22, -0.145, 0.2, 0.03); add('head', 'hair', 0.04, 0.3, 0.22, 0.145, 0.2, 0.03); },
  ];
  hair[style]();
  if (look.beard) {
    add('head', 'hair', 0.26, 0.1, 0.06, 0, 0.09, -0.12);
    add('head', 'hair', 0.16, 0.06, 0.05, 0, 0.03, -0.11);
  }
}

function gearBoxes(add, look) {
  // A world's uniform finish brings its gear: fur on snow, fins for swimming.
  const fur = look.armor === 'a_fur' || look.finish === 'snow';
  const fins = look.armor === 'a_diver' || look.finish === 'swim';
  switch (look.role) {
    case 'shield':
      for (const s of ['L', 'R']) add('elbow' + s, 'team', 0.13, 0.14, 0.13, 0, -0.1, 0);
      break;
    case 'fighter':
      for (const [s, x] of [['L', -1], ['R', 1]]) {
        add('arm' + s, 'plate', 0.2, 0.08, 0.2, 0.02 * x, 0.04, 0);
        add('arm' + s, 'trim', 0.21, 0.03, 0.21, 0.02 * x, 0.005, 0);
        add('arm' + s, 'steel', 0.04, 0.09, 0.04, 0.04 * x, 0.11, 0, 0, 0.785, 0);
        add('arm' + s, 'steel', 0.04, 0.07, 0.04, 0.04 * x, 0.1, -0.06, 0, 0.785, 0);
        add('arm' + s, 'steel', 0.04, 0.07, 0.04, 0.04 * x, 0.1, 0.06, 0, 0.785, 0);
      }
      break;
    case 'architect':
      for (let i = 0; i < 5; i++) {
        const a = -1.1 + (i * 2.2) / 4; // around the front of the belt
        add('hip', 'leather', 0.08, 0.09, 0.05, 0.21 * Math.sin(a), 0.02, -0.13 * Math.cos(a), 0, -a, 0);
      }
      break;
    case 'thief':
      add('chest', 'accent', 0.08, 0.7, 0.25, 0, 0.3, 0, 0, 0, 0.72);
      break;
    case 'captain':
      add('head', 'gold', 0.28, 0.035, 0.28, 0, 0.31, 0);
      add('head', 'gold', 0.05, 0.06, 0.02, 0, 0.34, -0.14);
      break;
    default:
  }
  if (look.extra === 'x_cape') {
    add('cape', 'team', 0.46, 1.05, 0.02, 0, -0.525, 0.02);
    add('cape', 'glowAccent', 0.48, 0.03, 0.025, 0, -1.04, 0.02);
    for (const x of [-0.23, 0.23]) add('cape', 'glowAccent', 0.02, 1.0, 0.025, x, -0.52, 0.02);
  } else if (look.role === 'captain') add('cape', 'team', 0.44, 0.8, 0.02, 0, -0.4, 0.02);
  if (look.extra === 'x_wings') {
    for (const [s, x] of [['L', -1], ['R', 1]]) {
      add('wing' + s, 'wing', 0.62, 0.3, 0.025, 0.31 * x, 0.12, 0.02, 0, 0, 0.35 * x);
      add('wing' + s, 'wing', 0.46, 0.22, 0.025, 0.3 * x, -0.08, 0.03, 0, 0, -0.15 * x);
      add('wing' + s, 'glowTeam', 0.6, 0.025, 0.03, 0.31 * x, 0.25, 0.02, 0, 0, 0.35 * x);
    }
  }
  if (look.extra === 'x_horns') {
    for (const x of [-1, 1]) {
      add('head', 'horn', 0.05, 0.13, 0.05, 0.11 * x, 0.38, -0.02, 0, 0, -0.4 * x);
      add('head', 'horn', 0.035, 0.09, 0.035, 0.15 * x, 0.47, -0.02, 0, 0, -0.75 * x);
    }
  } else if (look.extra === 'x_ears') {
    for (const x of [-1, 1]) add('head', 'team', 0.08, 0.1, 0.03, 0.09 * x, 0.38, 0.01, 0, 0, -0.3 * x);
  }
  if (fur) {
    add('chest', 'fur', 0.46, 0.09, 0.28, 0, 0.55, 0);
    add('head', 'fur', 0.16, 0.05, 0.16, 0, -0.01, 0);
  }
  if (fins) {
    for (const [s, x] of [['L', -1], ['R', 1]]) add('elbow' + s, 'accent', 0.02, 0.18, 0.12, 0.06 * x, -0.1, 0.07, 0.35, 0, 0);
  }
}

// Box-form feathered wings: three layers of feathers, long to short.
function powerWingBoxes(add) {
  const layers = [[1.55, 9, 'feather', 0.19], [1.02, 7, 'down', 0.13], [0.56, 5, 'feather', 0.09]];
  for (const [s, x] of [['L', -1], ['R', 1]]) {
    add('pw' + s, 'down', 0.7, 0.06, 0.04, 0.35 * x, 0.02, 0);
    layers.forEach(([span, n, slot, len], k) => {
      for (let i = 0; i < n; i++) {
        const f = (i + 0.5) / n;
        add('pw' + s, slot, span / n + 0.02, len * (1.3 - 0.5 * f), 0.02, x * span * f, -0.04 - len * 0.55, 0.015 + 0.012 * k, 0, 0, x * 0.15 * f);
      }
    });
  }
}

// Joints whose parts show and hide; a skinned vertex cannot, so these are
// plain meshes on their joints.
export const RIGID = new Set(['wingL', 'wingR', 'pwL', 'pwR']);
export const BONES = Object.keys(JOINTS);
// Each joint's rest position in the figure's frame.
const REST = {};
for (const [name, [parent, x, y, z]] of Object.entries(JOINTS)) {
  const p = REST[parent] ?? [0, 0, 0];
  REST[name] = [p[0] + x, p[1] + y, p[2] + z];
}

// Merges a box list into {part: {finish: {geo, slots}}}: the part is the
// joint for rigid boxes, "body" for the skinned rest, whose boxes sit at
// their joint's rest position and carry its bone index.
export function mergeBoxes(list, look, skinned) {
  const kits = new Map();
  const meta = new Map();
  for (const [joint, slot, hx, hy, hz, x, y, z, rx, ry, rz] of list) {
    const part = skinned && !RIGID.has(joint) ? 'body' : joint;
    let kit = kits.get(part);
    if (!kit) {
      kits.set(part, (kit = new MeshKit()));
      meta.set(part, new Map());
    }
    const finish = finishOf(slot, look);
    const buf = kit.buffer(finish);
    const from = buf.p.length / 3;
    const [ox, oy, oz] = part === 'body' ? REST[joint] : [0, 0, 0];
    kit.sharpBox(finish, x + ox, y + oy, z + oz, hx, hy, hz, rx, ry, rz);
    const m = meta.get(part);
    if (!m.has(finish)) m.set(finish, { slots: [], bones: [] });
    const out = m.get(finish);
    for (let i = from; i < buf.p.length / 3; i++) {
      out.slots.push(SLOT[slot]);
      out.bones.push(BONES.indexOf(joint));
    }
  }
  const shape = {};
  for (const [part, kit] of kits) {
    shape[part] = {};
    for (const finish of kit.buffers.keys()) {
      const geo = kit.geo(finish);
      geo.deleteAttribute('uv');
      const { slots, bones } = meta.get(part).get(finish);
      if (part === 'body') {
        const n = bones.length;
        const index = new Uint16Array(n * 4);
        const weight = new Float32Array(n * 4);
        for (let i = 0; i < n; i++) { index[i * 4] = bones[i]; weight[i * 4] = 1; }
        geo.setAttribute('skinIndex', new BufferAttribute(index, 4));
        geo.setAttribute('skinWeight', new BufferAttribute(weight, 4));
      }
      shape[part][finish] = { geo, slots: Uint8Array.from(slots) };
    }
  }
  return shape;
}

// What decides a figure's geometry; colours stay out, so teams share shapes.
const shapeKey = (look) => [Math.floor(Number(look.hair) || 0), look.beard ? 1 : 0, look.extra ?? '', look.armor ?? '',
  look.role ?? '', look.finish === 'snow' || look.finish === 'swim' ? look.finish : ''].join('|');

const shapes = new Map();
export function shapeOf(look) {
  const key = shapeKey(look);
  let shape = shapes.get(key);
  if (!shape) {
    const { list, add } = boxes();
    bodyBoxes(add, look);
    gearBoxes(add, look);
    powerWingBoxes(add);
    shapes.set(key, (shape = mergeBoxes(list, look, true)));
  }
  return shape;
}

const _c = new Color();
// A mesh sharing the cached positions, with this figure's colours.
export function paint(part, palette, material, skinned = false) {
  const base = part.geo;
  const geo = new BufferGeometry();
  for (const name of ['position', 'normal', 'skinIndex', 'skinWeight']) {
    if (base.attributes[name]) geo.setAttribute(name, base.attributes[name]);
  }
  geo.setIndex(base.index);
  const n = part.slots.length;
  const col = new Float32Array(n * 3);
  for (let i = 0; i < n; i++) {
    _c.setHex(hexColour(palette[SLOTS[part.slots[i]]]));
    col[i * 3] = _c.r; col[i * 3 + 1] = _c.g; col[i * 3 + 2] = _c.b;
  }
  geo.setAttribute('color', new BufferAttribute(col, 3));
  geo.boundingSphere = base.boundingSphere;
  const mesh = skinned ? new SkinnedMesh(geo, material) : new Mesh(geo, material);
  mesh.castShadow = material.type !== 'MeshBasicMaterial';
  return mesh;
}

export function dress(node, parts, palette, mats) {
  if (!parts) return;
  for (const finish of Object.keys(parts)) node.add(paint(parts[finish], palette, mats[finish]));
}

