import { Group } from 'three';
import { MeshKit } from '../../worlds/MeshKit.js';
import { darkMaterial, glowMaterial, paintMaterial } from './machineMaterials.js';
import { sharedMeshes } from './sharedKit.js';

// The board under a rider on the glacier course: a deck 0.5 × 0.06 × 1.7 m
// along z in the rider's colour, two dark thrusters 0.5 m either side of
// its middle, each blowing a glowing cone downwards. Three draw calls; the
// geometry is every board's, only the paint is the rider's.

const DECK = { w: 0.5, h: 0.06, l: 1.7 }; // m
const THRUSTER_Z = 0.5; // m from the middle, along the deck

function drawBoard() {
  const kit = new MeshKit();
  kit.box('paint', 0, 0, 0, DECK.w / 2, DECK.h / 2, DECK.l / 2 - 0.12, 0.025);
  // Rounded nose and tail, tipped up a little like a snowboard's.
  for (const s of [-1, 1]) {
    kit.at(0, 0.02, s * (DECK.l / 2 - 0.12), 0, 0, 0, (k) => {
      k.box('paint', 0, 0, s * 0.04, DECK.w / 2 - 0.03, DECK.h / 2, 0.078, 0.025, s * -0.22, 0, 0);
    });
    kit.box('dark', 0, DECK.h / 2 + 0.004, s * 0.62, DECK.w / 2 - 0.02, 0.006, 0.03, 0);
  }
  for (const s of [-1, 1]) {
    const z = s * THRUSTER_Z;
    kit.cyl('dark', [0, -0.02, z], [0, -0.16, z], 0.11, 0.09, 14);
    kit.box('dark', 0, -0.05, z, DECK.w / 2 - 0.05, 0.03, 0.05, 0.01);
    kit.cyl('glow', [0, -0.16, z], [0, -0.42, z], 0.075, 0, 12, 1);
  }
  return kit;
}

export function hoverboard(colour) {
  const model = new Group();
  model.name = 'hoverboard';
  const materials = { paint: paintMaterial(colour, 0.6, 0.35), dark: darkMaterial(), glow: glowMaterial(0x4fa8ff, 3) };
  const parts = sharedMeshes('hoverboard', drawBoard, materials, model);
  // Worlds that put the board lights out look for the parts tagged `glow`.
  // The thrusters and their glow are too small for shadows and occlusion:
  // two draw calls saved in each of those passes, on every board.
  if (parts.glow) {
    parts.glow.userData.glow = true;
    parts.glow.userData.noAO = true;
    parts.glow.castShadow = false;
  }
  if (parts.dark) parts.dark.userData.noAO = true;
  return model;
}
