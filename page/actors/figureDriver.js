import { DoubleSide, Mesh, MeshBasicMaterial } from 'three';
import { clamp } from '../base/math.js';
import { unitCylinder } from '../base/unitGeometries.js';
import { setFigureWeapon } from './figureWeapons.js';

// The block figure's driver: each frame it works out a target angle per
// joint from the pose record and eases every joint toward it.

// The guard disc: a flat cylinder facing forward, 1.15 m up, 0.8 m ahead,
// light or strong (radius, opacity). Each figure has its own material so an
// invisible figure's disc fades with it.
const barLooks = Object.freeze({ light: [0.7, 0.28], strong: [1.25, 0.4] });

export function makeFigureBar() {
  const bar = new Mesh(unitCylinder, new MeshBasicMaterial({
    color: 0x4aa8ff, transparent: true, opacity: barLooks.light[1], depthWrite: false, side: DoubleSide,
  }));
  bar.rotation.x = Math.PI / 2;
  bar.position.set(0, 1.15, -0.8);
  bar.scale.set(0.7, 0.01, 0.7);
  bar.visible = false;
  return bar;
}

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
  const [r, opacity] = guard > 1 ? barLooks.strong : barLooks.light;
  bar.scale.set(r, 0.01, r);
  bar.material.opacity = opacity * (fig.alpha ?? 1);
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
