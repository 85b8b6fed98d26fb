import { DoubleSide, Group, Mesh, MeshBasicMaterial } from 'three';
import { unitCylinder } from '../base/unitGeometries.js';
import { boxes, dress, mergeBoxes } from './figureShapes.js';

// The block figure's weapons in box form, each built on first show on the
// joint it is worn on, then only shown or hidden.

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

