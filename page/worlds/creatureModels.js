import { Group } from 'three';
import { sin } from '../base/detMath.js';
import { creatureGeometry, partMaker } from './creatureGeometry.js';
import { creatureTable } from './creatureTable.js';
import { blindEyeMaterial, boneMaterial, eyeMaterial, furMaterial, wakeEyes } from './creatureMaterials.js';
import { dragonModel } from './dragonModel.js';
import { unitCone, unitSphere } from '../base/unitGeometries.js';

// The glacier's beasts. Geometries are meshed once per kind and shared by
// every model of that kind; each model gets its own materials and scene
// graph. Models are unscaled: show them at frozenScale or liveScale.
// A frozen model is a mesh per part (the frozen beasts bake them into their
// batches); in a live one every part is a bone of one skinned mesh per
// material (see skinParts), so a beast is a few draw calls a pass.

// kind: "bear", "wolf", "tiger", "mammoth" or "dragon"; surface: the surface
// material builder for the fur, if there is one.
export function creatureModel(kind, frozen = false, surface = null) {
  if (kind === 'dragon') return dragonModel(frozen, surface);
  const T = creatureTable[kind];
  if (!T) return null;
  const S = creatureGeometry(kind);
  const eye = eyeMaterial();
  const materials = { fur: furMaterial(T.coat, frozen, surface), bone: boneMaterial(), eye };
  if (T.eye.one) materials.blind = blindEyeMaterial();
  // The legs swing about their hips by up to 0.75 rad.
  const { part, finish, pieces } = partMaker(frozen, S, materials, 0.6);
  const root = new Group();
  const pose = new Group();
  root.add(pose);
  part(S.body, 'fur', pose);

  let jaw = null;
  if (S.jaw) {
    jaw = new Group();
    jaw.position.set(T.jawAt[0], T.jawAt[1], T.jawAt[2]);
    jaw.rotation.x = T.gape;
    pose.add(jaw);
    part(S.jaw, 'fur', jaw);
  }
  if (T.teeth) {
    const { x, tip, len } = T.teeth;
    const z0 = T.jawAt[2] + 0.05;
    for (let p = 0; p < 5; p++) {
      const l = p === 4 ? 1.9 * len : len;
      for (const side of [-1, 1]) {
        const tooth = part(unitCone, 'bone', pose, side * x * (0.45 + 0.12 * p), T.jawAt[1] - l / 2, z0 + ((tip - z0) * p) / 4);
        tooth.rotation.x = Math.PI; // point down
        tooth.scale.set(0.007, l, 0.007);
      }
    }
  }
  if (S.sabre) for (const side of [-1, 1]) part(S.sabre, 'bone', pose, side * 0.075, 1.07, 1.53);
  if (S.tusk) for (const side of [1, -1]) part(S.tusk, 'bone', pose, 0, 0, 0, side < 0);

  // The creature's left is +x (it faces +z). The wolf's left eye is blind.
  const E = T.eye;
  for (const side of [1, -1]) {
    const blind = E.one && side > 0;
    const ball = part(unitSphere, blind ? 'blind' : 'eye', pose, side * E.x, E.y, E.z);
    ball.scale.setScalar(1.5 * E.r * (blind ? 1.4 : 1));
  }

  const legs = [];
  for (const front of [true, false]) {
    const [hx, hy, hz] = front ? T.hips.front : T.hips.back;
    for (const side of [-1, 1]) {
      const pivot = new Group();
      pivot.position.set(side * hx, hy, hz);
      pose.add(pivot);
      part(S.leg, 'fur', pivot, 0, 0, 0, side > 0);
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

  finish(root);

  const swing = T.gait > 3 ? 0.75 : 0.5;
  return {
    root, pose, legs, jaw, parts: pieces,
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
