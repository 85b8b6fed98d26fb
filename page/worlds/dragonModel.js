import { Group, Matrix4, Vector3 } from 'three';
import { cos, pow, sin } from '../base/detMath.js';
import { creatureGeometry, partMaker } from './creatureGeometry.js';
import { boneMaterial, eyeMaterial, furMaterial, wakeEyes } from './creatureMaterials.js';
import { unitCone, unitSphere } from '../base/unitGeometries.js';

// The ice dragon: a head and thirty body segments strung along a path, a
// rising coil while frozen, a swimming wave when loose. All in world units
// (its scales are 1).

const SEGMENTS = 30;
const HEAD_SCALE = 4.2;
// Across-scale of segment w: swelling behind the head, tapering to the tail.
const girth = (w) => HEAD_SCALE * (w < 4 ? 0.8 + 0.05 * w : 1 - 0.86 * pow(Math.max(0, w - 8) / 22, 1.6));

function path(u, t, frozen, out) {
  if (frozen) return out.set(16 * sin(0.4 * u), 12 + 3.2 * (30 - u), 9 * cos(0.4 * u));
  return out.set(15 * sin(0.45 * u - 1.9 * t), 7 * sin(0.33 * u - 1.3 * t), -6.72 * u);
}

const UP = new Vector3(0, 1, 0);
const here = new Vector3();
const ahead = new Vector3();
const turn = new Matrix4();

export function dragonModel(frozen = false, surface = null) {
  const S = creatureGeometry('dragon');
  const eye = eyeMaterial();
  const materials = { fur: furMaterial('#e9f1fa', frozen, surface), bone: boneMaterial(), eye };
  // The swimming wave carries each piece up to 30 m across and 14 m up
  // from where it starts.
  const { part, finish, pieces: parts } = partMaker(frozen, S, materials, 34);
  const root = new Group();
  const pose = new Group();
  root.add(pose);

  const head = new Group();
  head.scale.setScalar(HEAD_SCALE);
  pose.add(head);
  part(S.head, 'fur', head);
  const jaw = new Group();
  jaw.position.set(0, -0.5, 0.3);
  jaw.rotation.x = 0.42;
  head.add(jaw);
  part(S.jaw, 'fur', jaw);
  for (const side of [-1, 1]) {
    const ball = part(unitSphere, 'eye', head, side * 0.72, 0.5, 1.3);
    ball.scale.setScalar(0.12);
    // Six fangs hanging from the rim of the snout's underside.
    for (let p = 0; p < 6; p++) {
      const z = 1.35 + 0.22 * p;
      const s = (z - 1.2) / 1.4;
      const r = 0.62 - 0.26 * s;
      const len = p === 0 ? 0.3 : 0.2;
      const tooth = part(unitCone, 'bone', head);
      tooth.position.set(side * 0.6 * r, -0.05 - 0.1 * s - 0.7 * r - len / 2, z);
      tooth.rotation.x = Math.PI;
      tooth.scale.set(0.05, len, 0.05);
    }
  }

  const pieces = [head];
  for (let w = 0; w < SEGMENTS; w++) {
    const seg = part(S.segment, 'fur', pose);
    seg.scale.set(girth(w), girth(w), 7.35);
    pieces.push(seg);
  }

  // Piece u (−1 the head, 0–29 the segments) sits at P(u + 1) facing P(u).
  const follow = (t) => {
    for (let n = 0; n < pieces.length; n++) {
      const u = n - 1;
      path(u + 1, t, frozen, here);
      path(u, t, frozen, ahead);
      const piece = pieces[n];
      piece.position.copy(here);
      turn.lookAt(ahead, here, UP); // +z towards ahead
      piece.quaternion.setFromRotationMatrix(turn);
    }
  };
  follow(0);
  finish(root);

  return {
    root, pose, legs: [], jaw, parts,
    frozenScale: 1, liveScale: 1,
    wake: () => wakeEyes(eye),
    animate(t) {
      if (!frozen) follow(t);
    },
  };
}
