import {
  Bone, BufferAttribute, BufferGeometry, Color, DoubleSide, Group, Mesh, MeshBasicMaterial, MeshStandardMaterial,
  Skeleton, SkinnedMesh,
} from 'three';
import { clamp, hexColour } from '../physics/math.js';
import { MeshKit } from '../worlds/MeshKit.js';
import { unitCylinder } from '../worlds/unitGeometries.js';

// The figure of boxes drawn while no character model is available: a hip
// pivot 0.9 m up carrying legs with shins, a torso, a head with two eyes and
// arms with forearms, dressed like an avatar in box form. The joints are
// bones and every box is bound rigidly to its joint, so the whole body is
// one skinned mesh per finish (matte, shiny, glowing), coloured per vertex:
// two or three draw calls a figure. The merged shapes are cached per look
// shape; only the colours are made per figure. Wings, which show and hide,
// and weapons are plain meshes on their joints. Its driver eases each joint
// toward a target pose every drawn frame. Purely visual.

export const figureWidths = Object.freeze([0.88, 1, 1.16]); // x and z factor by build 0, 1, 2
export const figureScale = (look = {}) => {
  const h = Number.isFinite(look.height) ? clamp(look.height, 0, 1) : 0.5;
  return 0.92 + 0.16 * h;
};
export const figureWidth = (look = {}) => figureWidths[look.build] ?? 1;

// Colour slots a box is painted with; the look fills them per figure.
const SLOTS = ['suit', 'skin', 'hair', 'eye', 'plate', 'trim', 'team', 'accent', 'gold', 'horn', 'fur',
  'leather', 'steel', 'wing', 'glowTeam', 'glowAccent', 'wpn', 'wood', 'brass', 'grip', 'prong', 'feather', 'down'];
const SLOT = Object.fromEntries(SLOTS.map((s, i) => [s, i]));
const GLOWS = new Set(['glowTeam', 'glowAccent', 'prong']);
const METALS = new Set(['gold', 'steel', 'wpn', 'brass']);

// Per-figure materials, so invisibility can fade one figure alone.
function figureMaterials() {
  return {
    matte: new MeshStandardMaterial({ vertexColors: true, metalness: 0.05, roughness: 0.78 }),
    shiny: new MeshStandardMaterial({ vertexColors: true, metalness: 0.75, roughness: 0.32 }),
    glow: new MeshBasicMaterial({ vertexColors: true }),
  };
}

// Which merged mesh a slot goes to; dragon and gilded plate shine.
function finishOf(slot, look) {
  if (GLOWS.has(slot)) return 'glow';
  if (METALS.has(slot)) return 'shiny';
  if (slot === 'plate' && (look.armor === 'a_dragon' || look.armor === 'a_gilded')) return 'shiny';
  return 'matte';
}

// The colours of the slots (#rrggbb) for one look.
function paletteOf(look) {
  const c1 = look.c1 ?? '#8a8f98';
  const c2 = look.c2 ?? '#d4dae4';
  const p = {
    suit: '#23272f', skin: look.skin ?? '#c98d5e', hair: look.hairCol ?? '#16110d', eye: '#101216',
    plate: c1, trim: c2, team: c1, accent: c2, gold: '#f5c542', horn: '#ece5d2', fur: '#f6f3ec',
    leather: '#5e4128', steel: '#c9d0d8', wing: '#f4f4f6', glowTeam: c1, glowAccent: c2, wpn: '#8a93a6',
    wood: '#5a3d24', brass: '#b08d57', grip: '#2a2520', prong: '#8fd0ff', feather: '#fff6e6', down: '#e9c98f',
  };
  if (look.armor === 'a_dragon') p.trim = '#121214';
  else if (look.armor === 'a_gilded') p.plate = '#f5c542';
  else if (look.armor === 'a_diver') p.plate = '#1c2a38';
  else if (look.armor === 'a_fur') p.trim = '#f6f3ec';
  return p;
}

// --- shapes -----------------------------------------------------------------

// Joint name → [parent, x, y, z] (m, in the unscaled figure).
const JOINTS = {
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
function boxes() {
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
  const fur = look.armor === 'a_fur' || look.world === 'white';
  const fins = look.armor === 'a_diver' || look.world === 'city';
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
const RIGID = new Set(['wingL', 'wingR', 'pwL', 'pwR']);
const BONES = Object.keys(JOINTS);
// Each joint's rest position in the figure's frame.
const REST = {};
for (const [name, [parent, x, y, z]] of Object.entries(JOINTS)) {
  const p = REST[parent] ?? [0, 0, 0];
  REST[name] = [p[0] + x, p[1] + y, p[2] + z];
}

// Merges a box list into {part: {finish: {geo, slots}}}: the part is the
// joint for rigid boxes, "body" for the skinned rest, whose boxes sit at
// their joint's rest position and carry its bone index.
function mergeBoxes(list, look, skinned) {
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
  look.role ?? '', look.world === 'white' || look.world === 'city' ? look.world : ''].join('|');

const shapes = new Map();
function shapeOf(look) {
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
function paint(part, palette, material, skinned = false) {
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

function dress(node, parts, palette, mats) {
  if (!parts) return;
  for (const finish of Object.keys(parts)) node.add(paint(parts[finish], palette, mats[finish]));
}

// --- weapons ----------------------------------------------------------------

// Weapon id → default colour of its skinnable part, where it is worn, boxes.
const WEAPONS = {
  knives: ['#dfe4ea', 'hand', (a) => {
    a('hand', 'wpn', 0.012, 0.055, 0.5, 0, -0.03, -0.3); a('hand', 'brass', 0.05, 0.1, 0.025, 0, -0.03, -0.05);
    a('hand', 'grip', 0.035, 0.05, 0.12, 0, -0.03, 0.03);
  }],
  rope: ['#b08a52', 'hand', (a) => {
    for (let i = 0; i < 8; i++) {
      const t = (i / 8) * Math.PI * 2;
      a('hand', 'wpn', 0.05, 0.05, 0.1, 0.03, -0.04 + 0.12 * Math.cos(t), -0.08 + 0.12 * Math.sin(t), t, 0, 0);
    }
  }],
  dynamite: ['#c0261c', 'hand', (a) => {
    a('hand', 'wpn', 0.07, 0.24, 0.07, 0, -0.04, -0.03); a('hand', 'grip', 0.01, 0.06, 0.01, 0, 0.11, -0.03);
    a('hand', 'glowAccent', 0.025, 0.025, 0.025, 0, 0.145, -0.03);
  }],
  gun: ['#8a7a4a', 'hand', (a) => {
    a('hand', 'wood', 0.06, 0.12, 0.08, 0, -0.06, 0); a('hand', 'wood', 0.07, 0.08, 0.22, 0, 0.0, -0.08);
    a('hand', 'wpn', 0.045, 0.045, 0.34, 0, 0.02, -0.32);
  }],
  bow: ['#7a4a1e', 'hand', (a) => {
    for (let i = 0; i < 7; i++) {
      const t = -Math.PI / 2 + (i / 6) * Math.PI;
      a('hand', 'wpn', 0.035, 0.15, 0.035, 0, -0.03 + 0.45 * Math.sin(t), -0.05 - 0.3 * Math.cos(t), -t, 0, 0);
    }
    a('hand', 'steel', 0.006, 0.9, 0.006, 0, -0.03, -0.05);
  }],
  shield: [null, 'elbowL', (a) => {
    a('elbowL', 'wpn', 0.52, 0.5, 0.04, -0.03, -0.08, -0.08, 0, Math.PI / 2, 0);
    a('elbowL', 'wpn', 0.36, 0.16, 0.04, -0.03, -0.4, -0.08, 0, Math.PI / 2, 0);
    a('elbowL', 'wpn', 0.16, 0.08, 0.04, -0.03, -0.51, -0.08, 0, Math.PI / 2, 0);
    a('elbowL', 'accent', 0.08, 0.6, 0.05, -0.056, -0.17, -0.08, 0, Math.PI / 2, 0);
    a('elbowL', 'accent', 0.44, 0.08, 0.05, -0.056, 0.0, -0.08, 0, Math.PI / 2, 0);
  }],
  stun: ['#2a2f38', 'hand', (a) => {
    a('hand', 'wpn', 0.06, 0.11, 0.2, 0, -0.03, -0.08); a('hand', 'grip', 0.05, 0.1, 0.06, 0, -0.09, 0.0);
    a('hand', 'prong', 0.012, 0.012, 0.08, -0.018, 0.0, -0.22); a('hand', 'prong', 0.012, 0.012, 0.08, 0.018, 0.0, -0.22);
  }],
  armguards: ['#3a3f48', 'elbowR', (a) => {
    a('elbowR', 'wpn', 0.14, 0.18, 0.14, 0, -0.11, 0);
    for (let i = 0; i < 3; i++) a('elbowR', 'steel', 0.035, 0.035, 0.1, 0.07, -0.05 - 0.06 * i, 0, 0, 0, Math.PI / 4);
  }],
  punch: ['#4aa8ff', 'hand', (a) => {
    for (let i = 0; i < 10; i++) {
      const t = (i / 10) * Math.PI * 2;
      a('hand', 'glowAccent', 0.19, 0.02, 0.02, 0.3 * Math.cos(t), -0.04 + 0.3 * Math.sin(t), -0.12, 0, 0, t + Math.PI / 2);
    }
  }],
};
export const figureWeaponIds = Object.freeze(Object.keys(WEAPONS));

const weaponShapes = new Map();
function weaponShape(id) {
  let shape = weaponShapes.get(id);
  if (!shape) {
    const { list, add } = boxes();
    WEAPONS[id][2](add);
    weaponShapes.set(id, (shape = mergeBoxes(list, {}, false)));
  }
  return shape;
}

const punchMat = new MeshBasicMaterial({ color: 0x4aa8ff, transparent: true, opacity: 0.4, depthWrite: false, side: DoubleSide });

function buildWeapon(fig, id, wskins) {
  const [colour, mount] = WEAPONS[id];
  const palette = { ...fig.palette, wpn: wskins?.[id] ?? colour ?? fig.palette.team, glowAccent: id === 'punch' ? '#bfe6ff' : fig.palette.glowAccent };
  if (id === 'shield' && !wskins?.[id]) palette.wpn = fig.palette.team;
  const g = new Group();
  const parts = weaponShape(id)[mount];
  dress(g, parts, palette, fig.mats);
  if (id === 'punch') {
    const disc = new Mesh(unitCylinder, punchMat);
    disc.scale.set(0.3, 0.015, 0.3);
    disc.rotation.x = Math.PI / 2;
    disc.position.set(0, -0.04, -0.12);
    g.add(disc);
  }
  g.visible = false;
  fig.j[mount].add(g);
  return g;
}

// Shows only `weaponId`'s model; an unknown id shows none. Each model is
// built on first show and kept, so switching back costs nothing.
export function setFigureWeapon(fig, weaponId, wskins = fig.wskins) {
  if (fig.weaponId === weaponId) return;
  if (fig.weaponId && fig.W[fig.weaponId]) fig.W[fig.weaponId].visible = false;
  fig.weaponId = weaponId ?? null;
  fig.cur = fig.weaponId;
  if (!WEAPONS[weaponId]) return;
  fig.W[weaponId] ??= buildWeapon(fig, weaponId, wskins);
  fig.W[weaponId].visible = true;
}

// --- building ---------------------------------------------------------------

const discGeo = unitCylinder;
const barMats = [0.28, 0.4].map((opacity) => new MeshBasicMaterial({
  color: 0x4aa8ff, transparent: true, opacity, depthWrite: false, side: DoubleSide,
}));

export function makeBlockFigure(look = {}) {
  const root = new Group();
  const s = figureScale(look);
  const w = figureWidth(look);
  root.scale.set(s * w, s, s * w);
  const palette = paletteOf(look);
  const mats = figureMaterials();
  const shape = shapeOf(look);
  const j = {};
  for (const [name, [parent, x, y, z]] of Object.entries(JOINTS)) {
    const bone = new Bone();
    bone.name = name;
    bone.position.set(x, y, z);
    (parent === 'root' ? root : j[parent]).add(bone);
    j[name] = bone;
    if (RIGID.has(name)) dress(bone, shape[name], palette, mats);
  }
  root.updateMatrixWorld(true);
  const skeleton = new Skeleton(BONES.map((name) => j[name]));
  const body = [];
  for (const finish of Object.keys(shape.body)) {
    const mesh = paint(shape.body[finish], palette, mats[finish], true);
    // Posed limbs leave the rest pose's bounds; a figure is too small to be
    // worth culling.
    mesh.frustumCulled = false;
    root.add(mesh);
    mesh.bind(skeleton);
    body.push(mesh);
  }
  // Bone matrices for bounds and picking before the first frame is drawn.
  skeleton.update();
  j.pwL.visible = j.pwR.visible = false;
  // The guard disc: a flat cylinder facing forward, 1.15 m up, 0.8 m ahead.
  const bar = new Mesh(discGeo, barMats[0]);
  bar.rotation.x = Math.PI / 2;
  bar.position.set(0, 1.15, -0.8);
  bar.scale.set(0.7, 0.01, 0.7);
  bar.visible = false;
  root.add(bar);
  return {
    root, j, body, skeleton, mats, palette, bar, W: {}, weaponId: null, cur: null, wskins: look.wskins ?? {},
    cape: j.cape, wings: [j.wingL, j.wingR], pw: [j.pwL, j.pwR], pwk: 0,
    t: Math.random() * 10,
  };
}

// --- driver -----------------------------------------------------------------

// This frame's joint targets (rad; rotation.x positive swings a limb forward
// and up, rotation.z positive swings it toward +x, the figure's right).
const T = {
  legLx: 0, legLz: 0, legRx: 0, legRz: 0, kneeL: 0, kneeR: 0,
  armLx: 0, armLz: 0, armRx: 0, armRz: 0, elbowLx: 0, elbowLz: 0, elbowRx: 0, elbowRz: 0,
  chest: 0, head: 0, lean: 0, turn: 0, sink: 0, hand: 0,
};
const KEYS = Object.keys(T);
export const FIGURE_EASE = 0.3; // of the way to the target per drawn frame
const AIMED = new Set(['gun', 'stun', 'bow', 'rope']);
const TAU = 2 * Math.PI;

// A limb's swing toward the direction (y, z) of the figure's frame, measured
// from hanging straight down (−y) toward the front (−z).
const pitchTo = (y, z) => Math.atan2(-z, -y);
// Its sideways swing toward (x, y), from hanging down toward +x.
const sideTo = (x, y) => Math.atan2(x, -y);

// The body lean while swimming or flying (no clips to carry it): head first,
// flatter the faster.
export const figureLean = (swim, speed) => (swim ? -1.15 * Math.min(1, speed / 4 + 0.3) : 0);

// The gait phase advance for one frame.
export const gaitStep = (dt, speed) => dt * (1 + 0.9 * speed);

function gait(t, speed) {
  const g = Math.min(1, speed / 6);
  const sw = 0.9 * Math.sin(1.9 * t) * g;
  T.legLx = sw; T.legRx = -sw;
  // The trailing leg's knee folds as its heel lifts.
  T.kneeL = -g * (0.1 + 1.1 * Math.max(0, -Math.sin(1.9 * t)));
  T.kneeR = -g * (0.1 + 1.1 * Math.max(0, Math.sin(1.9 * t)));
  T.armLx = -0.8 * sw; T.armRx = 0.8 * sw;
  T.armLz = -0.06; T.armRz = 0.06;
  T.elbowLx = T.elbowRx = 0.15 + 0.45 * g;
  T.chest = -0.12 * g + 0.03 * Math.sin(1.3 * t);
  T.head = 0.08 * g;
}

function rightArm(s, aimed, swim) {
  const d = s.pitch || 0;
  const salute = s.salute ?? -1;
  const atk = s.atk || 0;
  if (salute >= 0 && salute < 1.6) {
    const b = Math.abs(Math.sin((salute * TAU) / 0.8));
    // Elbow out at shoulder height, the hand folded back to the brow.
    T.armRx = 0.35; T.armRz = 1.25;
    T.elbowRx = 0.3; T.elbowRz = 2.3 - 0.25 * b;
  } else if (atk > 0 && aimed) {
    T.armRx = pitchTo(Math.sin(d) - 0.05, -Math.cos(d)); T.armRz = 0.12;
    T.elbowRx = pitchTo(Math.sin(d), -Math.cos(d)) - T.armRx; T.elbowRz = 0;
    T.hand = d - T.armRx - T.elbowRx;
  } else if (atk > 0) {
    T.armRx = pitchTo(-0.5 + 1.5 * atk, -0.9 + 0.4 * atk); T.armRz = 0.3;
    T.elbowRx = pitchTo(-0.7 + 1.5 * atk, -1 + 0.1 * atk) - T.armRx; T.elbowRz = 0;
  } else if (aimed && !swim) {
    T.armRx = pitchTo(-0.8, -0.45); T.armRz = 0.26;
    T.elbowRx = pitchTo(-0.25, -1) - T.armRx; T.elbowRz = 0;
    T.hand = d - T.armRx - T.elbowRx;
  }
}

function flyPose(t, attacking) {
  const b = 0.05 * Math.sin(7 * t);
  const x = 0.06 * Math.sin(3 * t);
  // The right arm (v = 1) only when it is not swinging a weapon.
  for (let v = -1; v <= (attacking ? -1 : 1); v += 2) {
    const L = v < 0;
    const ax = pitchTo(-1, 0.12 + b);
    const az = v * sideTo(0.5, -1);
    T[L ? 'armLx' : 'armRx'] = ax; T[L ? 'armLz' : 'armRz'] = az;
    T[L ? 'elbowLx' : 'elbowRx'] = pitchTo(-1, -0.12) - ax;
    T[L ? 'elbowLz' : 'elbowRz'] = v * sideTo(0.32, -1) - az;
  }
  T.legLx = pitchTo(-1, 0.08 + x); T.legRx = pitchTo(-1, 0.08 - x);
  T.legLz = -0.1; T.legRz = 0.1;
  T.kneeL = pitchTo(-1, 0.02 + x) - T.legLx; T.kneeR = pitchTo(-1, 0.02 - x) - T.legRx;
}

function swimPose(t, speed, attacking) {
  const phi = t * (2.2 + Math.min(3, 0.35 * speed));
  for (let v = -1; v <= (attacking ? -1 : 1); v += 2) {
    const L = v < 0;
    const f = L ? phi - Math.PI : phi; // the left stroke half a turn behind
    const ax = pitchTo(Math.cos(f), -Math.max(0, Math.sin(f)) * 0.85 - 0.12);
    T[L ? 'armLx' : 'armRx'] = ax;
    T[L ? 'armLz' : 'armRz'] = L ? -0.22 : 0.22;
    T[L ? 'elbowLx' : 'elbowRx'] = pitchTo(0.9 * Math.cos(f) + 0.1, -Math.max(0, Math.sin(f)) * 1.1 - 0.05) - ax;
    T[L ? 'elbowLz' : 'elbowRz'] = 0;
  }
  const g = Math.sin(9 * t) * (0.12 + Math.min(0.22, 0.03 * speed));
  T.legLx = pitchTo(-1, 0.05 + g); T.legRx = pitchTo(-1, 0.05 - g);
  T.legLz = -0.09; T.legRz = 0.09;
  T.kneeL = pitchTo(-1, 0.2 + 1.6 * g) - T.legLx; T.kneeR = pitchTo(-1, 0.2 - 1.6 * g) - T.legRx;
}

function airPose(vy, attacking) {
  const b = clamp(vy / 9, -1, 1);
  const x = 0.35 + 0.5 * Math.max(0, b);
  T.legLx = pitchTo(-1 + x, -0.75 * x - 0.1); T.kneeL = pitchTo(-1, 0.5 * x) - T.legLx;
  T.legRx = pitchTo(-1, 0.18 - 0.3 * Math.max(0, -b)); T.kneeR = pitchTo(-1, 0.35 * x + 0.1) - T.legRx;
  T.legLz = -0.05; T.legRz = 0.05;
  for (let v = -1; v <= (attacking ? -1 : 1); v += 2) {
    const L = v < 0;
    const az = v * sideTo(0.75, 0.15 + 0.5 * b);
    T[L ? 'armLz' : 'armRz'] = az; T[L ? 'armLx' : 'armRx'] = 0.1;
    T[L ? 'elbowLz' : 'elbowRz'] = v * sideTo(0.6, 0.5 + 0.4 * b) - az;
    T[L ? 'elbowLx' : 'elbowRx'] = 0.3;
  }
}

function boardPose() {
  T.turn = 0.9;
  T.sink = 0.1;
  T.legLx = T.legRx = 0.4; T.kneeL = T.kneeR = -0.75;
  T.legLz = -0.2; T.legRz = 0.2;
  T.armLz = -sideTo(0.9, -0.2); T.armLx = 0.32; T.elbowLx = 0.2; T.elbowLz = 0;
  T.armRz = sideTo(0.9, -0.3); T.armRx = -0.21; T.elbowRx = 0.2; T.elbowRz = 0;
  T.chest = -0.15;
}

function ridePose(attacking) {
  T.sink = 0.3;
  T.legLx = T.legRx = 1.45; T.kneeL = T.kneeR = -1.35;
  T.legLz = -0.28; T.legRz = 0.28;
  T.armLx = 0.6; T.elbowLx = 0.6; T.armLz = -0.1; T.elbowLz = 0;
  if (!attacking) { T.armRx = 0.6; T.elbowRx = 0.6; T.armRz = 0.1; T.elbowRz = 0; }
  T.chest = -0.1;
}

function guardPose(guard) {
  T.armLx = pitchTo(-0.25, -0.9); T.armLz = -0.3; T.elbowLx = 0.35; T.elbowLz = 1.25;
  if (guard > 1) { T.armRx = pitchTo(-0.25, -0.9); T.armRz = 0.3; T.elbowRx = 0.35; T.elbowRz = -1.25; }
}

// Sets T from the state; the pose rules run in order, later ones win.
export function figureTargets(fig, s) {
  for (const k of KEYS) T[k] = 0;
  const speed = s.speed || 0;
  const mode = s.mode ?? 'foot';
  const swim = mode === 'swim' || !!s.fly;
  const ride = mode === 'ride' || mode === 'dragon';
  const airborne = !s.grounded && !swim && mode === 'foot';
  const aimed = AIMED.has(s.weapon ?? fig.weaponId);
  const attacking = (s.atk || 0) > 0;
  const t = fig.t;
  if (!swim && !airborne && mode === 'foot') gait(t, speed);
  rightArm(s, aimed, swim);
  if (s.fly) flyPose(t, attacking);
  else if (swim) swimPose(t, speed, attacking);
  if (airborne) airPose(s.vy || 0, attacking);
  if (mode === 'board') boardPose();
  if (ride) ridePose(attacking);
  T.lean = figureLean(swim, speed);
  const touch = s.touch || 0;
  if (touch > 0) { T.armRz = sideTo(0.95, 0.02); T.armRx = 0.2; T.elbowRz = 0.1; T.elbowRx = 0.05; }
  else if (touch < 0) { T.armLz = -sideTo(0.95, 0.02); T.armLx = 0.2; T.elbowLz = -0.1; T.elbowLx = 0.05; }
  if (s.guard > 0) guardPose(s.guard);
  return T;
}

const ease = (o, key, target) => { o[key] += (target - o[key]) * FIGURE_EASE; };

function showBar(fig, guard) {
  const bar = fig.bar;
  bar.visible = guard > 0;
  if (!bar.visible) return;
  const big = guard > 1;
  const r = big ? 1.25 : 0.7;
  bar.scale.set(r, 0.01, r);
  bar.material = barMats[big ? 1 : 0];
}

function wingsStep(fig, s, dt, speed) {
  const grounded = !!s.grounded && !s.fly;
  fig.pwk += ((s.wings ? 1 : 0) - fig.pwk) * Math.min(1, 6 * dt);
  const showPw = fig.pwk > 0.03;
  const t = fig.t;
  const b = grounded ? 0.06 * Math.sin(1.6 * t) : 0.55 * Math.sin(t * (6.5 + Math.min(3, 0.3 * speed)));
  const x = grounded ? 0.95 : 0.1;
  const k = Math.max(0.01, fig.pwk) * (grounded ? 0.82 : 1);
  for (let i = 0; i < 2; i++) {
    const v = i === 0 ? -1 : 1;
    const w = fig.pw[i];
    w.visible = showPw;
    w.scale.setScalar(k);
    w.rotation.set(0, -v * (x + 0.22), v * (grounded ? 0.32 : 0.12 + b));
    const c = fig.wings[i];
    c.visible = !showPw;
    c.rotation.y = -v * (0.35 + 0.3 * Math.sin(t * (grounded ? 1.2 : 7)));
  }
}

// Once per drawn frame. A frozen figure, or a frame of no time (the match
// freezing everyone), holds its pose; only the weapon and the disc follow.
export function animateBlockFigure(fig, s, dt) {
  if (s.weapon !== undefined) setFigureWeapon(fig, s.weapon, fig.wskins);
  showBar(fig, s.guard || 0);
  if (s.frozen || !(dt > 0)) return;
  const speed = s.speed || 0;
  fig.t += gaitStep(dt, speed);
  figureTargets(fig, s);
  const j = fig.j;
  ease(j.legL.rotation, 'x', T.legLx); ease(j.legL.rotation, 'z', T.legLz);
  ease(j.legR.rotation, 'x', T.legRx); ease(j.legR.rotation, 'z', T.legRz);
  ease(j.kneeL.rotation, 'x', T.kneeL); ease(j.kneeR.rotation, 'x', T.kneeR);
  ease(j.armL.rotation, 'x', T.armLx); ease(j.armL.rotation, 'z', T.armLz);
  ease(j.armR.rotation, 'x', T.armRx); ease(j.armR.rotation, 'z', T.armRz);
  ease(j.elbowL.rotation, 'x', T.elbowLx); ease(j.elbowL.rotation, 'z', T.elbowLz);
  ease(j.elbowR.rotation, 'x', T.elbowRx); ease(j.elbowR.rotation, 'z', T.elbowRz);
  ease(j.hand.rotation, 'x', T.hand);
  ease(j.chest.rotation, 'x', T.chest);
  ease(j.head.rotation, 'x', T.head);
  ease(j.hip.rotation, 'x', T.lean);
  ease(j.hip.rotation, 'y', T.turn);
  j.hip.position.y += (0.9 - T.sink - j.hip.position.y) * FIGURE_EASE;
  // The lighter swing of the avatars belongs to their flying clips; boxes have none.
  const swing = 0.1 + Math.min(1, speed / 7) * 0.42
    + Math.sin(fig.t * (3 + 0.6 * speed)) * (0.03 + Math.min(0.05, 0.008 * speed));
  j.cape.rotation.x = -swing;
  wingsStep(fig, s, dt, speed);
}
