import { Group } from 'three';
import { MeshKit } from '../../worlds/MeshKit.js';
import { JointKit } from './jointKit.js';
import { glowMaterial, paintMaterial } from './machineMaterials.js';
import { sharedMeshes } from './sharedKit.js';

// The pets that follow their owner (the actor eases them along and flaps
// the falcon's "wl" and "wr" pivots). Each faces −z, its feet on y 0. Every
// pet of a kind shares its geometry.

const FALCON = 0x7a4a1e;
const TAIL_GLOW = 0xff6a1f;
const SILVER = 0xc8ced6;
const EYES = 0x8fe9ff;

// A wing reaching out along side·x from its pivot at the shoulder.
function falconWing(kit, side) {
  kit.box('body', side * 0.13, 0, 0.02, 0.13, 0.012, 0.07, 0.01, 0, 0, side * 0.08);
  kit.box('body', side * 0.3, -0.02, 0.05, 0.08, 0.01, 0.055, 0.008, 0, side * 0.3, side * 0.15);
}

// The wings are bones named "wl" and "wr", so the bird is three draw calls
// and the wings still flap like nodes.
function falcon() {
  const mats = { body: paintMaterial(FALCON, 0, 0.8), beak: paintMaterial(0xe0b040, 0.1, 0.5), glow: glowMaterial(TAIL_GLOW, 3) };
  const jk = new JointKit('c_falcon');
  const body = jk.joint('body', null);
  const wl = jk.joint('wl', body, -0.05, 0.05, -0.03);
  const wr = jk.joint('wr', body, 0.05, 0.05, -0.03);
  jk.on(body, (kit) => {
    // Body 0.34 m from beak to tail root.
    kit.at(0, 0, 0, Math.PI / 2, 0, 0, (k) => k.lathe('body', [[0, -0.13], [0.05, -0.1], [0.07, -0.02], [0.055, 0.08], [0.03, 0.13], [0, 0.14]], 10));
    kit.ball('body', 0, 0.05, -0.14, 0.05, 10);
    kit.cyl('beak', [0, 0.045, -0.18], [0, 0.035, -0.22], 0.018, 0, 6, 1);
    kit.box('glow', 0, 0.01, 0.2, 0.05, 0.008, 0.07, 0.006, -0.15, 0, 0);
    kit.ball('glow', 0.022, 0.065, -0.165, 0.008, 6);
    kit.ball('glow', -0.022, 0.065, -0.165, 0.008, 6);
  });
  jk.on(wl, (kit) => falconWing(kit, -1)).on(wr, (kit) => falconWing(kit, 1));
  const model = new Group();
  model.name = 'c_falcon';
  jk.build(model, mats);
  return model;
}

// The silver tiger: about 0.7 m from nose to rump, with a curling tail.
function drawTiger() {
  const kit = new MeshKit();
  kit.at(0, 0.34, 0, Math.PI / 2, 0, 0, (k) => k.lathe('body', [[0, -0.3], [0.09, -0.26], [0.12, -0.1], [0.11, 0.12], [0.08, 0.26], [0, 0.29]], 12));
  kit.box('body', 0, 0.42, -0.3, 0.08, 0.07, 0.08, 0.03);
  kit.box('body', 0, 0.39, -0.38, 0.045, 0.035, 0.04, 0.015);
  for (const s of [-1, 1]) {
    kit.cyl('body', [s * 0.05, 0.5, -0.3], [s * 0.06, 0.55, -0.29], 0.025, 0.005, 5);
    for (const z of [-0.18, 0.2]) {
      kit.cyl('body', [s * 0.07, 0.33, z], [s * 0.075, 0.04, z + 0.02], 0.035, 0.028, 7);
      kit.box('body', s * 0.075, 0.02, z - 0.01, 0.03, 0.02, 0.045, 0.01);
    }
    kit.ball('glow', s * 0.04, 0.445, -0.375, 0.014, 6);
  }
  kit.tube('body', [[0, 0.38, 0.27], [0, 0.46, 0.33], [0, 0.56, 0.35], [0, 0.63, 0.3]], 0.018, 6);
  return kit;
}

function tiger() {
  const model = new Group();
  model.name = 'c_tiger';
  sharedMeshes('c_tiger', drawTiger, { body: paintMaterial(SILVER, 0.9, 0.25), glow: glowMaterial(EYES, 4) }, model);
  return model;
}

// `c_falcon` is the bird; any other id the tiger.
export const companion = (id) => (id === 'c_falcon' ? falcon() : tiger());
