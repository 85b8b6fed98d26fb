import { Group, Mesh } from 'three';
import { sin } from '../physics/detMath.js';
import { composeShape } from './composeShape.js';
import { creatureTable } from './creatureTable.js';
import { blindEyeMaterial, boneMaterial, eyeMaterial, furMaterial, wakeEyes } from './creatureMaterials.js';
import { dragonModel } from './dragonModel.js';
import { unitCone, unitSphere } from './unitGeometries.js';

// The glacier's beasts. Geometries are meshed once per kind and shared by
// every model of that kind; each model gets its own materials and scene
// graph. Models are unscaled: show them at frozenScale or liveScale.

const shapes = new Map();

// Two limbs, hip → knee (set back by n) → ankle, and a foot pointing forward.
const legChain = ({ a, b, c, foot, n }) => [
  ['l', 0, 0.06, 0, 0, -0.5, -n, a, b],
  ['l', 0, -0.5, -n, 0, -0.93, 0.02, b, c],
  ['e', 0, -0.955, 0.07, foot[0], foot[1], foot[2]],
];

const SABRE = [
  ['l', 0, 0, 0, 0, -0.2, 0.03, 0.036, 0.028],
  ['l', 0, -0.2, 0.03, 0, -0.38, -0.02, 0.028, 0.006],
];
const TUSK = [
  ['l', 0.16, 1, 1.2, 0.3, 0.55, 1.6, 0.06, 0.05],
  ['l', 0.3, 0.55, 1.6, 0.27, 0.48, 2.1, 0.05, 0.036],
  ['l', 0.27, 0.48, 2.1, 0.1, 0.74, 2.48, 0.036, 0.012],
];

function kindShapes(kind) {
  let s = shapes.get(kind);
  if (s) return s;
  const T = creatureTable[kind];
  s = {
    body: composeShape(T.body, T.k, { fur: T.fur, freq: T.freq, seed: kind.length }),
    leg: composeShape(legChain(T.leg), 0.08, { fur: 0.8 * T.fur, freq: T.freq, seed: 5, cell: 0.018 }),
    jaw: T.jaw && composeShape(T.jaw, 0.05, { cell: 0.012 }),
    sabre: T.sabres ? composeShape(SABRE, 0.03, { cell: 0.008 }) : null,
    tusk: T.tusks ? composeShape(TUSK, 0.05, { cell: 0.014 }) : null,
  };
  shapes.set(kind, s);
  return s;
}

function part(geo, material, parent, x = 0, y = 0, z = 0, mirror = false) {
  const mesh = new Mesh(geo, material);
  mesh.position.set(x, y, z);
  if (mirror) mesh.scale.x = -1; // three flips the winding for a negative determinant
  mesh.castShadow = true;
  parent.add(mesh);
  return mesh;
}

// kind: "bear", "wolf", "tiger", "mammoth" or "dragon"; surface: the surface
// material builder for the fur, if there is one.
export function creatureModel(kind, frozen = false, surface = null) {
  if (kind === 'dragon') return dragonModel(frozen, surface);
  const T = creatureTable[kind];
  if (!T) return null;
  const S = kindShapes(kind);
  const fur = furMaterial(T.coat, frozen, surface);
  const bone = boneMaterial();
  const eye = eyeMaterial();
  const root = new Group();
  const pose = new Group();
  root.add(pose);
  part(S.body, fur, pose);

  let jaw = null;
  if (S.jaw) {
    jaw = new Group();
    jaw.position.set(T.jawAt[0], T.jawAt[1], T.jawAt[2]);
    jaw.rotation.x = T.gape;
    pose.add(jaw);
    part(S.jaw, fur, jaw);
  }
  if (T.teeth) {
    const { x, tip, len } = T.teeth;
    const z0 = T.jawAt[2] + 0.05;
    for (let p = 0; p < 5; p++) {
      const l = p === 4 ? 1.9 * len : len;
      for (const side of [-1, 1]) {
        const tooth = part(unitCone, bone, pose, side * x * (0.45 + 0.12 * p), T.jawAt[1] - l / 2, z0 + ((tip - z0) * p) / 4);
        tooth.rotation.x = Math.PI; // point down
        tooth.scale.set(0.007, l, 0.007);
      }
    }
  }
  if (S.sabre) for (const side of [-1, 1]) part(S.sabre, bone, pose, side * 0.075, 1.07, 1.53);
  if (S.tusk) for (const side of [1, -1]) part(S.tusk, bone, pose, 0, 0, 0, side < 0);

  // The creature's left is +x (it faces +z). The wolf's left eye is blind.
  const E = T.eye;
  for (const side of [1, -1]) {
    const blind = E.one && side > 0;
    const ball = part(unitSphere, blind ? blindEyeMaterial() : eye, pose, side * E.x, E.y, E.z);
    ball.scale.setScalar(1.5 * E.r * (blind ? 1.4 : 1));
    ball.castShadow = false;
  }

  const legs = [];
  for (const front of [true, false]) {
    const [hx, hy, hz] = front ? T.hips.front : T.hips.back;
    for (const side of [-1, 1]) {
      const pivot = new Group();
      pivot.position.set(side * hx, hy, hz);
      pose.add(pivot);
      part(S.leg, fur, pivot, 0, 0, 0, side > 0);
      legs.push({ pivot, phase: (front ? 0 : Math.PI) + (side > 0 ? Math.PI / 2 : 0), front });
    }
  }

  let baseY = 0;
  if (frozen && T.rear) {
    pose.rotation.x = T.rear;
    pose.position.set(0, 0.55, -0.9);
    baseY = 0.55;
    for (const leg of legs) leg.pivot.rotation.x = leg.front ? -0.9 : 1;
  }

  const swing = T.gait > 3 ? 0.75 : 0.5;
  return {
    root, pose, legs, jaw,
    frozenScale: T.frozenScale, liveScale: T.liveScale,
    wake: () => wakeEyes(eye),
    // Visual only: a walk cycle, a bob and a sway; allocates nothing.
    animate(t) {
      const g = t * T.gait;
      for (let i = 0; i < legs.length; i++) legs[i].pivot.rotation.x = sin(g + legs[i].phase) * swing;
      pose.position.y = baseY + Math.abs(sin(g)) * 0.03;
      pose.rotation.z = sin(0.5 * g) * 0.02;
    },
  };
}
