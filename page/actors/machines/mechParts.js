import { MECH } from './mechRules.js';

// The mech's parts drawn into mesh kits, one function a joint. Keys are
// the material names of the mech model: paint, trim, dark, chrome, glass,
// glow (the eye lights) and jet. Everything faces −z; x is the mech's right.

// The torso, in the core's frame (the core is the hip height).
export function coreParts(kit, chest, shoulder, jaws) {
  const { hw, r, index } = chest;
  kit.box('dark', 0, -0.3, 0, 0.85, 0.38, 0.62, 0.12);
  kit.box('trim', 0, -0.05, 0, 0.9, 0.06, 0.66, 0.03);
  kit.cyl('dark', [0, 0.05, 0], [0, 0.5, 0], 0.55, 0.45, 14);
  const cy = 1.05;
  switch (index) {
    case 1: // barrel
      kit.cyl('paint', [-hw, cy, 0], [hw, cy, 0], r, r, 22);
      for (const x of [-0.5, 0, 0.5]) kit.cyl('trim', [x * hw - 0.05, cy, 0], [x * hw + 0.05, cy, 0], r + 0.03, r + 0.03, 22, 0);
      break;
    case 2: // broad wedge
      kit.at(0, cy, 0, 0, Math.PI / 2, 0, (k) => k.prism('paint', [[r, -0.75], [r, 0.55], [0.2 * r, 0.8], [-r, 0.6], [-r, -0.6]], hw));
      kit.box('trim', 0, cy + 0.2, -r - 0.02, hw * 0.7, 0.08, 0.04, 0.02);
      break;
    case 3: // prow
      kit.box('paint', 0, cy, 0.1, hw * 0.85, 0.8, r * 0.8, 0.35);
      kit.at(0, cy + 0.05, -r * 0.5, 0, Math.PI / 4, 0, (k) => k.box('paint', 0, 0, 0, r * 0.65, 0.75, r * 0.65, 0.2));
      break;
    case 4: // heavy
      kit.box('paint', 0, cy, 0, hw, 0.95, r, 0.3);
      kit.box('dark', 0, cy - 0.45, -r - 0.05, hw * 0.8, 0.22, 0.1, 0.05);
      kit.box('trim', 0, cy + 0.55, -r - 0.04, hw * 0.9, 0.08, 0.06, 0.02);
      break;
    default: // balanced
      kit.box('paint', 0, cy, 0, hw, 0.85, r, 0.4);
      kit.box('trim', 0, cy - 0.2, -r - 0.01, hw * 0.8, 0.06, 0.04, 0.02);
  }
  // Cockpit canopy and the visor lights above it.
  kit.ball('glass', 0, cy + 0.25, -r * 0.86, 0.55, 18, 0.75);
  kit.tube('chrome', [[-0.55, cy - 0.05, -r * 0.8], [0, cy + 0.72, -r * 0.95], [0.55, cy - 0.05, -r * 0.8]], 0.05, 6);
  for (const s of [-1, 1]) kit.box('glow', s * 0.38, cy + 0.78, -r * 0.78, 0.18, 0.05, 0.06, 0.02, 0, s * 0.3, 0);
  if (jaws) kit.box('dark', 0, cy - 0.5, -r - 0.15, hw * 0.6, 0.16, 0.35, 0.06);
  // Back jets: two nozzles blowing down and back.
  for (const s of [-1, 1]) {
    kit.cyl('dark', [s * 0.55, cy + 0.6, r + 0.1], [s * 0.55, cy - 0.55, r + 0.45], 0.32, 0.38, 14);
    kit.cyl('jet', [s * 0.55, cy - 0.55, r + 0.45], [s * 0.55, cy - 0.6, r + 0.47], 0.3, 0.3, 14, 2);
  }
  shoulderParts(kit, chest, shoulder);
}

function shoulderParts(kit, { hw, r }, shoulder) {
  const top = 1.05 + 0.85;
  if (shoulder === 'pods') {
    for (const s of [-1, 1]) {
      const x = s * (hw + 0.1);
      kit.box('paint', x, top + 0.45, 0.1, 0.45, 0.4, 0.55, 0.08);
      for (const [a, b] of [[-0.2, 0.58], [0.2, 0.58], [-0.2, 0.3], [0.2, 0.3]]) {
        kit.cyl('dark', [x + a, top + b, -0.46], [x + a, top + b, -0.4], 0.1, 0.1, 8, 1);
        kit.cyl('glow', [x + a, top + b, -0.47], [x + a, top + b, -0.46], 0.06, 0.06, 8, 1);
      }
    }
  } else if (shoulder === 'gun') {
    const x = hw * 0.7;
    kit.box('dark', x, top + 0.3, 0.2, 0.35, 0.3, 0.6, 0.08);
    kit.cyl('paint', [x, top + 0.35, -0.3], [x, top + 0.35, -1.2], 0.26, 0.24, 14);
    kit.cyl('chrome', [x, top + 0.35, -1.2], [x, top + 0.35, -2.5], 0.14, 0.14, 12);
    kit.cyl('dark', [x, top + 0.35, -2.5], [x, top + 0.35, -2.75], 0.2, 0.2, 12);
  } else if (shoulder === 'rail') {
    const x = hw * 0.7;
    kit.box('dark', x, top + 0.3, 0.2, 0.3, 0.3, 0.6, 0.08);
    for (const dx of [-0.14, 0.14]) kit.box('chrome', x + dx, top + 0.4, -1.4, 0.05, 0.12, 1.5, 0.02);
    for (let i = 0; i < 5; i++) kit.box('glow', x, top + 0.4, -0.6 - 0.45 * i, 0.1, 0.1, 0.06, 0.02);
  }
}

// A leg from its hip pivot down to the knee.
export function thighParts(kit) {
  kit.ball('dark', 0, 0, 0, 0.42, 12);
  kit.box('paint', 0, -MECH.thigh * 0.48, 0, 0.36, MECH.thigh * 0.42, 0.42, 0.12);
  kit.box('trim', 0.37, -MECH.thigh * 0.5, 0, 0.03, 0.5, 0.2, 0.01);
}

// Shin and foot, from the knee pivot to the ground.
export function shinParts(kit) {
  kit.ball('dark', 0, 0, 0, 0.34, 10);
  kit.box('paint', 0, -MECH.shin * 0.48, 0.05, 0.32, MECH.shin * 0.42, 0.38, 0.1);
  kit.box('dark', 0, -MECH.shin * 0.35, -0.38, 0.22, 0.45, 0.08, 0.04);
  const y = -MECH.shin - MECH.foot / 2;
  kit.box('dark', 0, y, -0.2, 0.42, MECH.foot / 2, 0.75, 0.06);
  kit.box('paint', 0, y + 0.08, -0.78, 0.38, 0.08, 0.18, 0.04);
}

// An arm from its shoulder pivot, holding what the weapon calls for.
export function armParts(kit, hands, side) {
  kit.ball('paint', 0, 0, 0, 0.5, 12);
  kit.box('dark', 0, -MECH.upperArm * 0.5, 0, 0.26, MECH.upperArm * 0.45, 0.28, 0.08);
  kit.ball('dark', 0, -MECH.upperArm, 0, 0.28, 10);
  const y = -MECH.upperArm - MECH.forearm;
  kit.box('paint', 0, -MECH.upperArm - MECH.forearm * 0.5, -0.05, 0.32, MECH.forearm * 0.45, 0.34, 0.1);
  if (hands.kind === 'blade') {
    const L = hands.length;
    kit.box('dark', 0, y - 0.1, -0.1, 0.22, 0.2, 0.3, 0.05);
    // Turned a quarter about y, the prism's x runs along −z: the blade points ahead.
    kit.at(0, 0, 0, 0, Math.PI / 2, 0, (k) => k.prism('chrome', [[0, y + 0.05], [0, y - 0.32], [L, y - 0.16], [L + 0.35, y - 0.05]], 0.04));
  } else if (hands.kind === 'barrels') {
    kit.box('dark', 0, y - 0.15, -0.1, 0.28, 0.22, 0.4, 0.06);
    for (let i = 0; i < 3; i++) {
      const a = (i / 3) * Math.PI * 2 + side;
      const bx = 0.13 * Math.cos(a);
      const by = y - 0.15 + 0.13 * Math.sin(a);
      kit.cyl('chrome', [bx, by, -0.4], [bx, by, -1.6], 0.07, 0.07, 8);
    }
    kit.cyl('dark', [0, y - 0.15, -1.45], [0, y - 0.15, -1.6], 0.24, 0.24, 12);
  } else if (hands.kind === 'fists') {
    kit.box('dark', 0, y - 0.38, -0.05, 0.5, 0.45, 0.5, 0.14);
    for (const x of [-0.3, -0.1, 0.1, 0.3]) kit.box('chrome', x, y - 0.5, -0.56, 0.08, 0.1, 0.06, 0.02);
  } else {
    kit.box('dark', 0, y - 0.22, -0.05, 0.26, 0.25, 0.28, 0.08);
  }
}

// A fin wing from its root by the back jets, reaching out along side·x
// (drawn, not mirrored, so its faces stay outward).
export function wingParts(kit, side) {
  kit.at(0, 0, 0, 0, 0, side * 0.35, (k) => {
    k.prism('paint', [[0, 0.25], [1.9, 0.5], [2.2, 0.25], [0.5, -0.45], [0, -0.35]].map(([x, y]) => [side * x, y]), 0.05);
    k.box('dark', side * 1.0, 0.3, 0, 1.05, 0.07, 0.09, 0.02, 0, 0, side * 0.14);
  });
}
