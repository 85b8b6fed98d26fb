import { Color, Euler, Group, InstancedMesh, Matrix4, Quaternion, Vector3 } from 'three';
import { clamp } from '../../base/math.js';
import { hexColour } from '../../base/hexColour.js';
import { bankStep } from './bank.js';
import {
  bandKit, drawHead, drawJaw, drawSaddle, drawTail, drawWing, finKit, jetKit, legKit, shellKit,
} from './dragonParts.js';
import { JointKit } from './jointKit.js';
import { kitTemplates } from './sharedKit.js';
import {
  chromeMaterial, darkMaterial, glowMaterial, jetMaterial, membraneMaterial, paintMaterial,
} from './machineMaterials.js';
import { visualPhase } from '../visualPhase.js';

// The mechanical dragon ridden in the dragon worlds: thirteen ring segments
// strung over 20 m along z, the front one carrying the head 9.4 m ahead of
// the body's centre, with fins, jets, clawed legs, a saddle and two membrane
// wings. Repeated pieces are instanced, one draw call a kind, and posed
// every frame from the segments' sway; the jointed rest (tail, head, jaw,
// saddle, wings) is one skinned mesh per material. Every dragon shares the
// geometry; its colours, instances and bones are its own.

export const DRAGON = Object.freeze({
  segments: 13,
  length: 20, // m from the tail segment to the head segment
  headZ: -9.4, // m, the front segment along z
  saddle: 8, // the ninth segment from the tail carries the rider
  jets: Object.freeze([3, 4, 5, 6, 7, 8, 9]), // fourth to tenth
  legs: Object.freeze([3, 9]), // fourth and tenth
  wings: 9, // the shoulders the wings hang from
  noFins: Object.freeze([7, 8, 12]), // clear of the rider and the head
  bankGain: 0.6, // rad of roll per rad/s of turn
  bankLimit: 0.75, // rad
  bankRate: 4, // 1/s
});

const LAST = DRAGON.segments - 1;
// Segment i from the tail (0) to the head (12).
export const segmentFraction = (i) => i / LAST;
export const segmentZ = (i) => DRAGON.headZ + (LAST - i) * (DRAGON.length / LAST);
export const dragonRing = (f) => 0.32 + 1.8 * Math.sin(Math.PI * (0.08 + 0.84 * f)) ** 1.2; // m
export const dragonRise = (f) => 1.5 * Math.max(0, (f - 0.72) / 0.28) ** 1.6; // m

// The rest pose: per segment its radius, centre height and nose-up tilt.
function restPose() {
  const r = [];
  const y = [];
  const tilt = [];
  for (let i = 0; i <= LAST; i++) {
    r.push(dragonRing(segmentFraction(i)));
    y.push(dragonRise(segmentFraction(i)));
  }
  const step = DRAGON.length / LAST;
  for (let i = 0; i <= LAST; i++) {
    const a = y[Math.max(0, i - 1)];
    const b = y[Math.min(LAST, i + 1)];
    tilt.push(Math.atan2(b - a, step * (Math.min(LAST, i + 1) - Math.max(0, i - 1))));
  }
  return { r, y, tilt };
}
const REST = restPose();

const _m = new Matrix4();
const _q = new Quaternion();
const _e = new Euler(0, 0, 0, 'YXZ');
const _p = new Vector3();
const _s = new Vector3();

// Local placement of an instance on its segment.
const place = (x, y, z, s, rx = 0) => new Matrix4().compose(
  new Vector3(x, y, z), new Quaternion().setFromEuler(new Euler(rx, 0, 0)), new Vector3(s, s, s));
const placeScaled = (sx, sy, sz) => new Matrix4().makeScale(sx, sy, sz);

// Instance lists: [segment, local matrix] per copy.
function layout() {
  const all = [...Array(DRAGON.segments).keys()];
  const { r } = REST;
  return {
    shell: all.map((i) => [i, placeScaled(r[i], r[i], 1)]),
    band: all.map((i) => [i, placeScaled(r[i], r[i], 1)]),
    fin: all.filter((i) => !DRAGON.noFins.includes(i)).map((i) => [i, place(0, 0.92 * r[i], 0, 0.5 + 0.6 * r[i])]),
    jet: DRAGON.jets.map((i) => [i, place(0, -1.02 * r[i], 0.1, 0.7 + 0.2 * r[i])]),
    leg: DRAGON.legs.flatMap((i) => [-1, 1].map((s) => [i, place(s * 0.68 * r[i], -0.62 * r[i], 0, 1)])),
  };
}

function instanced(name, makeKit, materials, copies, parent) {
  const out = [];
  for (const [key, t] of Object.entries(kitTemplates(name, makeKit, materials))) {
    const mesh = new InstancedMesh(t.geometry, materials[key], copies.length);
    mesh.castShadow = key !== 'flame' && key !== 'band';
    mesh.receiveShadow = key !== 'flame' && key !== 'band';
    parent.add(mesh);
    out.push(mesh);
  }
  return out;
}

// Pose of segment i into `out`: its centre swayed, turned about y.
function segmentMatrix(out, i, u) {
  const g = 1 - i / LAST;
  const x = 0.5 * g * g * Math.sin(1.05 * u - 0.42 * i);
  const y = REST.y[i] + 0.42 * g * g * Math.sin(2.1 * u - 0.5 * i);
  _e.set(REST.tilt[i], 0.1 * g * Math.cos(1.05 * u - 0.42 * i), 0);
  return out.compose(_p.set(x, y, segmentZ(i)), _q.setFromEuler(_e), _s.set(1, 1, 1));
}

const setNode = (node, seg) => {
  node.position.setFromMatrixPosition(seg);
  node.quaternion.setFromRotationMatrix(seg);
};

export function mechDragon(c1, c2) {
  const model = new Group();
  model.name = 'mechDragon';
  const bank = new Group();
  model.add(bank);
  const dark = darkMaterial();
  const mats = {
    shell: paintMaterial(0xffffff, 0.7, 0.35), band: glowMaterial(c2, 1.6), fin: dark, nozzle: dark,
    flame: jetMaterial(), leg: dark, claw: chromeMaterial(), paint: paintMaterial(c1, 0.7, 0.35), dark,
    chrome: chromeMaterial(), glow: glowMaterial(c2, 4), leather: paintMaterial(0x5e4128, 0, 0.8),
    trim: paintMaterial(c2, 0.6, 0.4),
    membrane: membraneMaterial(new Color(0xffffff).lerp(new Color(typeof c1 === 'number' ? c1 : hexColour(c1)), 0.6).getHex()),
  };
  const lists = layout();
  const kinds = [
    ['shell', shellKit, lists.shell], ['band', bandKit, lists.band], ['fin', finKit, lists.fin], ['jet', jetKit, lists.jet],
    ['leg', legKit, lists.leg],
  ].map(([name, makeKit, list]) => ({ list, meshes: instanced('dragon/' + name, makeKit, mats, list, bank) }));
  // Segments alternate the rider's colour and dark.
  const shell = kinds[0].meshes[0];
  const paint = new Color(typeof c1 === 'number' ? c1 : hexColour(c1));
  const darkC = new Color(0x3c424c);
  for (let i = 0; i < DRAGON.segments; i++) shell.setColorAt(i, i % 2 === 0 ? paint : darkC);
  const jk = new JointKit('dragon/joints');
  const tail = jk.joint('tail', null);
  const head = jk.joint('head', null);
  const jaw = jk.joint('jaw', head, 0, -0.25, -0.2);
  const saddle = jk.joint('saddle', null);
  const shoulders = jk.joint('shoulders', null);
  const r = REST.r[DRAGON.wings];
  const wings = [-1, 1].map((s) => jk.joint(s < 0 ? 'wingL' : 'wingR', shoulders, s * 0.95 * r, 0.55 * r, 0));
  jk.on(tail, drawTail).on(head, drawHead).on(jaw, drawJaw).on(saddle, drawSaddle);
  jk.on(wings[0], (k) => drawWing(k, -1)).on(wings[1], (k) => drawWing(k, 1));
  const { meshes, skeleton } = jk.build(bank, mats);
  Object.assign(model, {
    bank, head, jaw, tail, saddle, shoulders, wings, kinds, meshes, skeleton, u: visualPhase(10), roll: 0, prevYaw: undefined,
    segs: Array.from({ length: DRAGON.segments }, () => new Matrix4()),
  });
  model.anim = (dt, forwardSpeed, actor) => animateDragon(model, dt, forwardSpeed, actor);
  animateDragon(model, 0, 0, null);
  for (const { meshes } of kinds) {
    for (const mesh of meshes) {
      mesh.computeBoundingSphere();
      mesh.boundingSphere.radius += 2.5; // room for the sway
    }
  }
  return model;
}

// Clock, sway, head bob, jaw, wing flap and fold, bank. A frame of no time
// still poses (the first call at build does), it only does not advance.
export function animateDragon(model, dt, forwardSpeed, actor) {
  const step = dt > 0 ? dt : 0;
  model.u += step * (1.1 + 0.035 * (forwardSpeed || 0));
  const u = model.u;
  const segs = model.segs;
  for (let i = 0; i < segs.length; i++) segmentMatrix(segs[i], i, u);
  const kinds = model.kinds;
  for (let n = 0; n < kinds.length; n++) {
    const { list, meshes } = kinds[n];
    for (let k = 0; k < list.length; k++) {
      _m.multiplyMatrices(segs[list[k][0]], list[k][1]);
      for (let q = 0; q < meshes.length; q++) meshes[q].setMatrixAt(k, _m);
    }
    for (let q = 0; q < meshes.length; q++) meshes[q].instanceMatrix.needsUpdate = true;
  }
  setNode(model.tail, segs[0]);
  setNode(model.head, segs[LAST]);
  model.head.position.y += 0.1 * Math.sin(2.1 * u + 0.6);
  setNode(model.saddle, segs[DRAGON.saddle]);
  setNode(model.shoulders, segs[DRAGON.wings]);
  const d = Math.max(0, -(actor?.pitch || 0));
  const dive = Math.min(1, 1.4 * d);
  const flap = Math.sin(2.1 * u) * (0.46 - 0.3 * dive);
  const fold = 0.55 * dive;
  // The left pivot is the right one mirrored in x, so its angles mirror too.
  model.wings[0].rotation.set(0, fold, -flap);
  model.wings[1].rotation.set(0, -fold, flap);
  model.jaw.rotation.x = -Math.max(0.04 + 0.03 * Math.sin(1.3 * u), 0.55 * clamp(actor?.atkAnim || 0, 0, 1));
  if (actor) model.bank.rotation.z = bankStep(model, actor.yaw, dt, DRAGON.bankGain, DRAGON.bankLimit, DRAGON.bankRate);
}
