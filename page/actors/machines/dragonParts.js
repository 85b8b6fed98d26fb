import { MeshKit } from '../../worlds/MeshKit.js';

// The pieces of the mechanical dragon by material key. Segment pieces are
// kits of their own for a ring of radius 1 (instanced, scaled per segment);
// the jointed pieces draw into the kit they are given, in metres in their
// joint's frame. Everything faces −z.

const HALF_PI = Math.PI / 2;

// A lathe about y, laid along z (its heights become z).
const alongZ = (kit, key, profile, sides) => kit.at(0, 0, 0, HALF_PI, 0, 0, (k) => k.lathe(key, profile, sides));

export function shellKit() {
  const kit = new MeshKit();
  alongZ(kit, 'shell', [[0.86, -0.8], [0.96, -0.66], [1, -0.3], [1, 0.3], [0.96, 0.66], [0.86, 0.8]], 24);
  // A keel plate on the belly, where the jets and legs are bolted on.
  kit.box('shell', 0, -0.9, 0, 0.42, 0.16, 0.6, 0.06);
  return kit;
}

export function bandKit() {
  const kit = new MeshKit();
  kit.cyl('band', [0, 0, 0.76], [0, 0, 0.91], 0.84, 0.84, 24, 3);
  return kit;
}

// A swept fin, thin across x: the prism's x runs along −z once turned.
export function finKit() {
  const kit = new MeshKit();
  kit.at(0, 0, 0, 0, HALF_PI, 0, (k) => k.prism('fin', [[0.55, 0], [-0.2, 0.55], [-0.55, 0.62], [-0.45, 0]], 0.05));
  return kit;
}

export function jetKit() {
  const kit = new MeshKit();
  kit.cyl('nozzle', [0, 0.05, 0], [0, -0.38, 0], 0.34, 0.26, 14);
  kit.cyl('nozzle', [0, -0.38, 0], [0, -0.46, 0], 0.22, 0.22, 14, 2);
  kit.cyl('flame', [0, -0.42, 0], [0, -1.3, 0], 0.2, 0, 12, 1);
  return kit;
}

// A hanging clawed leg with its hip at the origin, symmetric in x so the
// two sides are the same instance moved across.
export function legKit() {
  const kit = new MeshKit();
  kit.ball('leg', 0, 0, 0, 0.42, 12);
  kit.cyl('leg', [0, 0, 0], [0, -1.15, -0.45], 0.3, 0.22, 10);
  kit.ball('leg', 0, -1.15, -0.45, 0.25, 10);
  kit.cyl('leg', [0, -1.15, -0.45], [0, -2.0, 0.2], 0.2, 0.15, 10);
  kit.box('leg', 0, -2.08, 0.05, 0.22, 0.1, 0.3, 0.05);
  for (const x of [-0.16, 0, 0.16]) kit.cyl('claw', [x, -2.08, -0.2], [x, -2.3, -0.62], 0.06, 0, 6, 1);
  kit.cyl('claw', [0, -2.08, 0.3], [0, -2.25, 0.55], 0.05, 0, 6, 1);
  return kit;
}

export function drawTail(kit) {
  alongZ(kit, 'dark', [[0.6, 0.7], [0.45, 1.4], [0.25, 2.4], [0, 3.4]], 14);
  kit.at(0, 0.2, 2.2, 0, HALF_PI, 0, (k) => k.prism('dark', [[0.9, 0], [-1.2, 0.9], [-0.9, 0]], 0.04));
  kit.cyl('glow', [0, 0, 1.2], [0, 0, 1.35], 0.5, 0.48, 14, 0);
}

// The skull sits on the neck's last ring and reaches 3 m forward.
export function drawHead(kit) {
  kit.box('paint', 0, 0.15, -0.55, 0.66, 0.55, 0.8, 0.22);
  kit.box('paint', 0, 0.08, -1.85, 0.44, 0.32, 0.95, 0.14, 0.08, 0, 0);
  kit.box('dark', 0, -0.2, -1.55, 0.42, 0.12, 1.05, 0.05);
  kit.box('dark', 0, 0.44, -1.5, 0.07, 0.1, 0.9, 0.03, 0.08, 0, 0);
  for (const s of [-1, 1]) {
    kit.box('dark', s * 0.52, 0.55, -0.75, 0.14, 0.08, 0.42, 0.03, -0.12, s * 0.25, 0);
    kit.box('glow', s * 0.6, 0.38, -1.02, 0.07, 0.08, 0.2, 0.02, 0, s * 0.3, 0);
    kit.cyl('dark', [s * 0.4, 0.6, -0.1], [s * 0.75, 1.1, 1.5], 0.17, 0.02, 8, 1);
    kit.cyl('dark', [s * 0.6, 0.15, 0.0], [s * 1.1, 0.35, 0.95], 0.1, 0.01, 6, 1);
    kit.ball('glow', s * 0.2, 0.25, -2.78, 0.05, 6);
    for (let i = 0; i < 4; i++) kit.cyl('chrome', [s * 0.36, -0.28, -1.0 - 0.36 * i], [s * 0.34, -0.46, -1.05 - 0.36 * i], 0.055, 0, 6, 1);
  }
}

// The lower jaw, hinged at its back end (the origin).
export function drawJaw(kit) {
  kit.box('dark', 0, -0.12, -1.2, 0.4, 0.13, 1.2, 0.07);
  kit.box('paint', 0, -0.2, -1.15, 0.42, 0.06, 1.05, 0.03);
  for (const s of [-1, 1]) {
    for (let i = 0; i < 4; i++) kit.cyl('chrome', [s * 0.33, 0.0, -0.8 - 0.36 * i], [s * 0.31, 0.2, -0.85 - 0.36 * i], 0.05, 0, 6, 1);
  }
}

// The saddle on the ninth ring, in that ring's frame (its top at 1.9 m).
export function drawSaddle(kit) {
  kit.box('leather', 0, 2.02, 0.25, 0.34, 0.12, 0.55, 0.08);
  kit.box('leather', 0, 2.24, -0.32, 0.2, 0.14, 0.08, 0.05, -0.3, 0, 0);
  kit.box('leather', 0, 2.24, 0.78, 0.3, 0.12, 0.06, 0.04, 0.3, 0, 0);
  kit.box('trim', 0, 1.93, 0.25, 0.46, 0.04, 0.68, 0.02);
  for (const s of [-1, 1]) {
    kit.tube('trim', [[s * 0.38, 1.98, 0.25], [s * 0.72, 1.5, 0.25], [s * 0.8, 0.9, 0.25]], 0.03, 5);
    kit.box('dark', s * 0.8, 0.85, 0.25, 0.08, 0.03, 0.12, 0.01);
  }
}

// A wing of 16 m span along side·x from its shoulder pivot: an arm bone
// out to the wrist, four finger spars, and the membrane between them.
export const WING_SPAN = 16; // m
const WRIST = [6.4, 0.5, -1.1];
const ELBOW = [3.2, 0.45, -0.9];
const TIPS = [[WING_SPAN, 0.2, 1.2], [13.4, -0.1, 4.3], [9.6, -0.2, 6.1], [5.4, -0.1, 6.0]];
const BODY = [0.2, 0, 3.2];

export function drawWing(kit, side) {
  const m = (p) => [side * p[0], p[1], p[2]];
  const wrist = m(WRIST);
  kit.tube('dark', [[0, 0, 0], m(ELBOW), wrist], 0.2, 8);
  kit.ball('dark', ...wrist, 0.26, 10);
  kit.cyl('chrome', wrist, [wrist[0] + side * 0.2, wrist[1] + 0.55, wrist[2] - 0.5], 0.12, 0, 6, 1);
  for (const t of TIPS) kit.cyl('dark', wrist, m(t), 0.13, 0.04, 6, 0);
  for (let k = 0; k + 1 < TIPS.length; k++) {
    const a = m(TIPS[k]);
    const b = m(TIPS[k + 1]);
    // The edge between two fingers sags toward the wrist, like cloth.
    const sag = [0, 1, 2].map((i) => 0.5 * (a[i] + b[i]) * 0.8 + wrist[i] * 0.2);
    kit.quad('membrane', wrist, a, sag, b);
  }
  kit.quad('membrane', [0, 0, 0], wrist, m(TIPS[TIPS.length - 1]), m(BODY));
  kit.quad('membrane', [0, 0, 0], m(ELBOW), wrist, wrist);
}
