import { Group, Mesh } from 'three';
import { cachedGear, loop, taper, wear } from './gearKit.js';

// The weapons in hand, modelled at the grip pointing forward (−z) with +y
// up. Each avatar builds the whole set once and only shows or hides them.

// Default colours of the part a weapon skin recolours.
export const weaponColours = Object.freeze({
  knives: '#dfe4ea', rope: '#b08a52', dynamite: '#c0261c', gun: '#8a7a4a', bow: '#7a4a1e',
  stun: '#2a2f38', armguards: '#3a3f48', punch: '#4aa8ff',
});

// The shield hangs on the left forearm; everything else in the right hand.
export const forearmWeapons = Object.freeze(['shield']);

const models = {
  knives(kit, c) {
    kit.cyl('metal|#2b231d', [0, 0, 0.07], [0, 0, -0.03], 0.017, 0.017, 10);
    kit.box('metal|#b8913a', 0, 0, -0.04, 0.05, 0.012, 0.012, 0.006);
    kit.box('metal|' + c, 0, 0, -0.3, 0.006, 0.0275, 0.25, 0.004);
    kit.cyl('metal|' + c, [0, 0.005, -0.55], [0, 0.012, -0.6], 0.006, 0.001, 4);
  },
  rope(kit, c) {
    const coil = [];
    for (let i = 0; i <= 72; i++) {
      const a = (i / 24) * 2 * Math.PI;
      coil.push([0.05 + (i / 72) * 0.06, -0.1 + 0.12 * Math.cos(a), 0.12 * Math.sin(a)]);
    }
    kit.tube('cloth|' + c, coil, 0.016, 7);
  },
  dynamite(kit, c) {
    kit.cyl('cloth|' + c, [0, -0.08, -0.02], [0, 0.16, -0.02], 0.035, 0.035, 12);
    kit.cyl('cloth|#e9dcc0', [0, 0.04, -0.02], [0, 0.07, -0.02], 0.036, 0.036, 12, 0);
    kit.tube('cloth|#3a3028', [[0, 0.16, -0.02], [0.01, 0.2, -0.03], [0.03, 0.22, -0.02]], 0.004, 5);
    kit.ball('glow|#ffb347', 0.03, 0.222, -0.02, 0.011, 8);
  },
  gun(kit, c) {
    kit.box('cloth|#5a3d24', 0, -0.07, 0.02, 0.018, 0.07, 0.028, 0.01, -0.25);
    kit.box('cloth|#5a3d24', 0, 0.0, 0.12, 0.02, 0.035, 0.09, 0.012);
    kit.box('metal|' + c, 0, 0.01, -0.06, 0.024, 0.04, 0.1, 0.01);
    kit.cyl('metal|' + c, [0, 0.02, -0.12], [0, 0.02, -0.44], 0.016, 0.014, 10);
    kit.cyl('metal|#2a2d33', [0, 0.055, -0.08], [0, 0.055, -0.16], 0.008, 0.008, 6);
  },
  bow(kit, c) {
    const arc = [];
    for (let i = 0; i <= 24; i++) {
      const a = -Math.PI / 2 + (i / 24) * Math.PI;
      arc.push([0, 0.45 * Math.sin(a), 0.45 - 0.45 * Math.cos(a)]);
    }
    kit.tube('cloth|' + c, arc, 0.017, 7);
    kit.cyl('cloth|#3a2a1c', [0, -0.06, 0], [0, 0.06, 0], 0.022, 0.022, 8);
    kit.cyl('cloth|#ece5d2', [0, -0.45, 0.45], [0, 0.45, 0.45], 0.003, 0.003, 4, 0);
  },
  shield(kit, c, c2) {
    // A heater shape: straight top and sides, a curved point below.
    const w = 0.26;
    const outline = [[-w, 0.36], [w, 0.36], [w, 0.05]];
    for (let i = 1; i < 8; i++) {
      const f = i / 8;
      outline.push([w * Math.cos((f * Math.PI) / 2), 0.05 - 0.41 * Math.sin((f * Math.PI) / 2)]);
    }
    outline.push([0, -0.36]);
    for (let i = 7; i >= 1; i--) {
      const f = i / 8;
      outline.push([-w * Math.cos((f * Math.PI) / 2), 0.05 - 0.41 * Math.sin((f * Math.PI) / 2)]);
    }
    outline.push([-w, 0.05]);
    kit.prism('metal|' + c, outline, 0.016);
    kit.box('metal|' + c2, 0, 0.04, -0.02, 0.035, 0.3, 0.006, 0.004);
    kit.box('metal|' + c2, 0, 0.12, -0.02, 0.21, 0.035, 0.006, 0.004);
  },
  stun(kit, c) {
    kit.box('metal|' + c, 0, -0.05, 0.02, 0.018, 0.06, 0.025, 0.01, -0.2);
    kit.box('metal|' + c, 0, 0.01, -0.07, 0.028, 0.035, 0.11, 0.014);
    for (const x of [-0.014, 0.014]) kit.cyl('glow|#8fd0ff', [x, 0.01, -0.18], [x, 0.01, -0.24], 0.005, 0.003, 6);
  },
  armguards(kit, c) {
    kit.cyl('metal|' + c, [0, 0, 0.14], [0, 0, -0.02], 0.055, 0.05, 12);
    for (const a of [-0.7, 0, 0.7]) {
      const x = Math.sin(a);
      const y = Math.cos(a);
      taper(kit, 'metal|#c9d0d8', [[0.045 * x, 0.045 * y, 0.06], [0.1 * x, 0.1 * y, 0.06]], 0.016, 6);
    }
  },
  punch(kit, c) {
    kit.cyl('glass|' + c, [0, 0, -0.07], [0, 0, -0.08], 0.3, 0.3, 28);
    kit.tube('glass|#e6f6ff', loop(0, 0, 0, 0.3, 0.3, 32).map(([x, , z]) => [x, z, -0.075]), 0.008, 5);
  },
};

export const weaponIds = Object.freeze(Object.keys(models));

// The colour a weapon is drawn in: its skin, else the shield in `c1`, else
// its default.
export function weaponColour(id, look = {}) {
  return look.wskins?.[id] ?? (id === 'shield' ? look.c1 ?? '#8a8f98' : weaponColours[id]);
}

// Every weapon of one avatar `av`, hidden, by id: {id: group}.
export function buildWeapons(av, look, materials) {
  const out = {};
  const c2 = look.c2 ?? '#d4dae4';
  for (const id of weaponIds) {
    const colour = weaponColour(id, look);
    const geos = wear(av, cachedGear(`w|${id}|${colour}|${c2}`, (kit) => models[id](kit, colour, c2)));
    const g = new Group();
    g.name = id;
    for (const finish of Object.keys(geos)) {
      const m = new Mesh(geos[finish], materials[finish]);
      m.castShadow = finish !== 'glow' && finish !== 'glass';
      m.frustumCulled = false;
      g.add(m);
    }
    g.visible = false;
    out[id] = g;
  }
  return out;
}
