import { Group, Mesh, MeshStandardMaterial } from 'three';
import { hexColour } from '../physics/math.js';
import { unitBox } from '../worlds/unitGeometries.js';

// The figure of boxes drawn while no character model is available: a hip
// pivot 0.9 m up carrying legs with shins, a torso, a head with two eyes and
// arms with forearms. Its own driver eases each joint toward a target pose
// every drawn frame. Purely visual; nothing here is read by the simulation.

const mats = new Map();
function mat(colour, metal = 0.05, rough = 0.7) {
  const key = `${colour}/${metal}/${rough}`;
  let m = mats.get(key);
  if (!m) {
    m = new MeshStandardMaterial({ color: hexColour(colour), metalness: metal, roughness: rough });
    mats.set(key, m);
  }
  return m;
}

function box(parent, material, sx, sy, sz, x, y, z) {
  const b = new Mesh(unitBox, material);
  b.scale.set(sx, sy, sz);
  b.position.set(x, y, z);
  b.castShadow = true;
  parent.add(b);
  return b;
}

function joint(parent, x, y, z) {
  const g = new Group();
  g.position.set(x, y, z);
  parent.add(g);
  return g;
}

const widths = [0.88, 1, 1.16]; // by build 0, 1, 2
const suit = '#23272f';

// Armour sets recolour the armour pieces and their trim.
function armourColours(look) {
  const c1 = look.c1 ?? '#8a8f98';
  const c2 = look.c2 ?? '#d4dae4';
  switch (look.armor) {
    case 'a_dragon': return { plate: mat(c1, 0.8, 0.3), trim: mat('#121214', 0.5, 0.4) };
    case 'a_gilded': return { plate: mat('#f5c542', 0.9, 0.25), trim: mat(c2, 0.6, 0.3) };
    case 'a_diver': return { plate: mat('#1c2a38', 0.2, 0.5), trim: mat(c1) };
    case 'a_fur': return { plate: mat(c1, 0, 0.95), trim: mat('#f2f2ee', 0, 1) };
    default: return { plate: mat(c1), trim: mat(c2) };
  }
}

// Six hair styles, 0 bald to 5 long.
function addHair(head, look) {
  const hair = mat(look.hairCol ?? '#16110d', 0, 0.9);
  const style = Math.max(0, Math.min(5, Math.floor(look.hair ?? 0)));
  if (style >= 1) box(head, hair, 0.31, 0.06, 0.31, 0, 0.3, 0);
  if (style >= 2) box(head, hair, 0.31, 0.16, 0.08, 0, 0.22, 0.13);
  if (style === 3) box(head, hair, 0.12, 0.12, 0.24, 0, 0.38, 0);
  if (style >= 4) box(head, hair, 0.33, style === 5 ? 0.42 : 0.22, 0.1, 0, style === 5 ? 0.06 : 0.16, 0.15);
  if (look.beard) box(head, hair, 0.24, 0.1, 0.06, 0, 0.07, -0.15);
}

function addExtra(fig, look, armour) {
  const { chest, head } = fig.j;
  if (look.extra === 'x_horns') {
    box(head, mat('#e8e0cc'), 0.05, 0.16, 0.05, 0.12, 0.38, 0).rotation.z = -0.4;
    box(head, mat('#e8e0cc'), 0.05, 0.16, 0.05, -0.12, 0.38, 0).rotation.z = 0.4;
  } else if (look.extra === 'x_ears') {
    box(head, armour.plate, 0.08, 0.1, 0.03, 0.1, 0.36, 0);
    box(head, armour.plate, 0.08, 0.1, 0.03, -0.1, 0.36, 0);
  } else if (look.extra === 'x_wings') {
    box(chest, mat('#f4f4f6'), 0.7, 0.4, 0.03, 0.4, 0.35, 0.18).rotation.z = -0.3;
    box(chest, mat('#f4f4f6'), 0.7, 0.4, 0.03, -0.4, 0.35, 0.18).rotation.z = 0.3;
  } else if (look.extra === 'x_cape') {
    box(chest, mat('#c7a6ff', 0.6, 0.3), 0.5, 0.85, 0.03, 0, 0.05, 0.16);
  }
}

// A weapon as a box in the right hand, coloured by its skin when one is on.
const weaponShapes = {
  knives: [0.04, 0.04, 0.3, '#c9d1db'], rope: [0.12, 0.12, 0.12, '#b88a4a'], dynamite: [0.08, 0.2, 0.08, '#d33b2c'],
  gun: [0.08, 0.12, 0.34, '#3a3f48'], bow: [0.04, 0.7, 0.06, '#8a5a2b'], shield: [0.05, 0.45, 0.4, '#8a93a6'],
  stun: [0.07, 0.1, 0.26, '#3fb8ff'], punch: [0.14, 0.14, 0.14, '#8a93a6'], armguards: [0.13, 0.13, 0.24, '#5a5f68'],
};

export function setFigureWeapon(fig, weaponId, wskins = {}) {
  if (fig.weaponId === weaponId) return;
  fig.weaponId = weaponId;
  fig.j.hand.clear();
  const shape = weaponShapes[weaponId];
  if (!shape) return;
  const [sx, sy, sz, colour] = shape;
  box(fig.j.hand, mat(wskins[weaponId] ?? colour, 0.4, 0.4), sx, sy, sz, 0, -0.04, -sz / 2 + 0.05);
}

export function makeBlockFigure(look = {}) {
  const root = new Group();
  const s = 0.92 + 0.16 * (look.height ?? 0.5);
  const w = widths[look.build ?? 1] ?? 1;
  root.scale.set(s * w, s, s * w);
  const skin = mat(look.skin ?? '#c98d5e', 0, 0.8);
  const dark = mat(suit, 0.1, 0.8);
  const armour = armourColours(look);
  const hip = joint(root, 0, 0.9, 0);
  const j = { hip };
  box(hip, dark, 0.36, 0.14, 0.22, 0, 0, 0);
  for (const [side, x] of [['L', -0.1], ['R', 0.1]]) {
    const leg = joint(hip, x, -0.05, 0);
    box(leg, dark, 0.14, 0.42, 0.16, 0, -0.21, 0);
    const knee = joint(leg, 0, -0.42, 0);
    box(knee, dark, 0.12, 0.36, 0.14, 0, -0.18, 0);
    box(knee, armour.trim, 0.14, 0.1, 0.22, 0, -0.38, -0.03);
    j['leg' + side] = leg;
    j['knee' + side] = knee;
  }
  const chest = joint(hip, 0, 0.07, 0);
  j.chest = chest;
  box(chest, dark, 0.4, 0.55, 0.22, 0, 0.28, 0);
  box(chest, armour.plate, 0.42, 0.3, 0.24, 0, 0.38, 0);
  box(chest, armour.trim, 0.44, 0.05, 0.25, 0, 0.22, 0);
  const head = joint(chest, 0, 0.6, 0);
  j.head = head;
  box(head, skin, 0.26, 0.3, 0.26, 0, 0.15, 0);
  const eye = mat('#101216', 0, 0.4);
  box(head, eye, 0.05, 0.04, 0.02, -0.06, 0.18, -0.13);
  box(head, eye, 0.05, 0.04, 0.02, 0.06, 0.18, -0.13);
  addHair(head, look);
  for (const [side, x] of [['L', -0.27], ['R', 0.27]]) {
    const arm = joint(chest, x, 0.5, 0);
    box(arm, armour.plate, 0.13, 0.32, 0.14, 0, -0.15, 0);
    const elbow = joint(arm, 0, -0.3, 0);
    box(elbow, skin, 0.1, 0.28, 0.1, 0, -0.14, 0);
    j['arm' + side] = arm;
    j['elbow' + side] = elbow;
  }
  j.hand = joint(j.elbowR, 0, -0.28, 0);
  const fig = { root, j, phase: 0, weaponId: null, wskins: look.wskins ?? {} };
  addExtra(fig, look, armour);
  return fig;
}

// Targets for this frame, eased toward by .3 per frame. Limb targets are
// written with a raised limb negative and are flipped where they are applied.
const target = { legL: 0, legR: 0, kneeL: 0, kneeR: 0, armL: 0, armR: 0, elbowL: 0, elbowR: 0, chest: 0, armRz: 0, armLz: 0 };
const ease = 0.3;

// `state`: speed (m/s), grounded, mode, atk (0..1 swing), salute (-1 none,
// else seconds into it), guard (0..1).
export function animateBlockFigure(fig, state, dt) {
  const speed = state.speed ?? 0;
  fig.phase += dt * (1 + 0.9 * speed);
  const t = fig.phase;
  const gait = Math.min(1, speed / 6);
  const swing = 0.9 * Math.sin(1.9 * t) * gait;
  for (const k of Object.keys(target)) target[k] = 0;
  const mode = state.mode ?? 'foot';
  if (mode === 'swim' || mode === 'fly') {
    target.chest = -0.2;
    target.legL = 0.3 * Math.sin(3 * t);
    target.legR = -target.legL;
    target.armL = target.armR = -2.6 + 0.4 * Math.sin(2 * t);
  } else if (mode === 'board') {
    target.legL = -0.3;
    target.legR = 0.3;
    target.kneeL = target.kneeR = 0.5;
    target.armLz = 0.9;
    target.armRz = -0.9;
  } else if (mode === 'dragon') {
    target.legL = target.legR = -1.4;
    target.kneeL = target.kneeR = 1.4;
    target.armL = target.armR = -0.8;
  } else if (!state.grounded) {
    target.legL = -0.6;
    target.legR = 0.2;
    target.kneeL = target.kneeR = 0.7;
    target.armL = target.armR = -0.5;
    target.armLz = 0.4;
    target.armRz = -0.4;
  } else {
    target.legL = swing;
    target.legR = -swing;
    target.kneeL = Math.max(0, -Math.sin(1.9 * t)) * gait * 0.9;
    target.kneeR = Math.max(0, Math.sin(1.9 * t)) * gait * 0.9;
    target.armL = -swing * 0.8;
    target.armR = swing * 0.8;
    target.elbowL = target.elbowR = -0.3 * gait;
    // Idle breathing, so a figure at rest is still alive.
    target.chest = 0.03 * Math.sin(1.3 * t);
  }
  if (state.guard > 0) {
    target.armL = target.armR = -1.4;
    target.armLz = -0.6;
    target.armRz = 0.6;
  }
  if (state.atk > 0) {
    target.armR = -2.2 + 2.6 * (1 - state.atk);
    target.elbowR = -0.3;
  }
  if (state.salute >= 0) {
    target.armR = -2.6;
    target.armRz = 0.3;
    target.elbowR = -2;
  }
  const j = fig.j;
  j.legL.rotation.x += (-target.legL - j.legL.rotation.x) * ease;
  j.legR.rotation.x += (-target.legR - j.legR.rotation.x) * ease;
  j.kneeL.rotation.x += (-target.kneeL - j.kneeL.rotation.x) * ease;
  j.kneeR.rotation.x += (-target.kneeR - j.kneeR.rotation.x) * ease;
  j.armL.rotation.x += (-target.armL - j.armL.rotation.x) * ease;
  j.armR.rotation.x += (-target.armR - j.armR.rotation.x) * ease;
  j.armL.rotation.z += (-target.armLz - j.armL.rotation.z) * ease;
  j.armR.rotation.z += (-target.armRz - j.armR.rotation.z) * ease;
  j.elbowL.rotation.x += (-target.elbowL - j.elbowL.rotation.x) * ease;
  j.elbowR.rotation.x += (-target.elbowR - j.elbowR.rotation.x) * ease;
  j.chest.rotation.x += (target.chest - j.chest.rotation.x) * ease;
  j.hip.position.y = 0.9 - (mode === 'board' ? 0.12 : 0) - (mode === 'dragon' ? 0.3 : 0);
}
