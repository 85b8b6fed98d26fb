import { Group } from 'three';
import { MeshKit } from '../../worlds/MeshKit.js';
import { bankStep } from './bank.js';
import { chromeMaterial, darkMaterial, glassMaterial, jetMaterial, paintMaterial } from './machineMaterials.js';
import { sharedMeshes } from './sharedKit.js';

// The pod craft flown in the pod worlds: a turned hull about 5.8 m long along
// z in c1 with c2 trim, a glass canopy over the pilot, two engine nacelles
// 1.75 m out with glowing exhausts, short wings and twin gun barrels. The
// hull banks into turns; the pilot rides in `seat`, inside the banking.
// Every pod shares the hull's geometry; the colours are the pilot's.

export const POD = Object.freeze({
  length: 5.8, // m, nose to tail
  nacelleX: 1.75, // m out from the middle
  axisY: -0.35, // m, the hull's axis below the body's origin
  seat: Object.freeze([0, -0.55, -0.35]), // m, where the pilot's feet go
  seatScale: 0.92,
  bankGain: 0.55, // rad of roll per rad/s of turn
  bankLimit: 0.9, // rad
  bankRate: 5, // 1/s
});

// [radius, position along z from the nose] of the hull, in m.
const HULL = [[0, -3.0], [0.22, -2.85], [0.48, -2.4], [0.72, -1.7], [0.86, -0.8], [0.88, 0.2], [0.8, 1.2], [0.6, 2.1], [0.42, 2.6], [0.3, 2.8]];

function drawPod() {
  const kit = new MeshKit();
  const y = POD.axisY;
  // The lathe turns about y; pitch it down so its axis runs along z.
  kit.at(0, y, 0, Math.PI / 2, 0, 0, (k) => k.lathe('paint', HULL, 28));
  kit.cyl('trim', [0, y, -1.0], [0, y, -0.86], 0.885, 0.885, 28, 0);
  kit.cyl('trim', [0, y, 1.3], [0, y, 1.44], 0.79, 0.78, 28, 0);
  kit.cyl('dark', [0, y, 2.78], [0, y, 3.05], 0.3, 0.22, 20, 2);
  kit.cyl('jet', [0, y, 3.05], [0, y, 3.07], 0.2, 0.2, 16, 2);
  // Canopy over the pilot, and its frame.
  kit.ball('glass', 0, 0.42, -0.45, 0.68, 22, 0.9);
  kit.tube('dark', [[0, 0.35, -1.2], [0, 0.95, -0.85], [0, 1.06, -0.35], [0, 0.95, 0.15], [0, 0.45, 0.45]], 0.035, 6);
  kit.box('dark', 0, y + 0.82, 0.75, 0.12, 0.2, 0.5, 0.06);
  for (const s of [-1, 1]) {
    const x = s * POD.nacelleX;
    // Wing from the hull out to the nacelle, swept back, tip fin above.
    // The prism's plane laid flat: its y becomes −z.
    kit.at(0, y - 0.05, 0, -Math.PI / 2, 0, 0, (k) => {
      k.prism('paint', [[0.5 * s, 0.9], [0.5 * s, -0.4], [POD.nacelleX * s, -0.55], [POD.nacelleX * s, 0.6]], 0.05);
    });
    kit.at(x, y, 0, Math.PI / 2, 0, 0, (k) => k.lathe('dark', [[0, -1.45], [0.2, -1.4], [0.34, -1.2], [0.38, -0.6], [0.37, 0.6], [0.32, 1.15], [0.26, 1.3]], 18));
    kit.cyl('trim', [x, y, -1.05], [x, y, -0.85], 0.39, 0.39, 18, 0);
    kit.cyl('chrome', [x, y, 1.28], [x, y, 1.5], 0.27, 0.3, 18, 0);
    kit.cyl('jet', [x, y, 1.48], [x, y, 1.5], 0.26, 0.26, 16, 2);
    kit.box('paint', x, y + 0.5, 0.8, 0.04, 0.3, 0.4, 0.03, 0.35, 0, 0);
    // Twin barrels under the nose.
    kit.cyl('dark', [s * 0.32, y - 0.62, -0.8], [s * 0.32, y - 0.62, -1.6], 0.1, 0.1, 10);
    kit.cyl('chrome', [s * 0.32, y - 0.62, -1.6], [s * 0.32, y - 0.62, -3.2], 0.045, 0.045, 8);
    kit.box('dark', s * 0.32, y - 0.48, -1.1, 0.05, 0.12, 0.3, 0.02);
  }
  return kit;
}

export function podCraft(c1, c2) {
  const model = new Group();
  model.name = 'pod';
  const hull = new Group();
  hull.rotation.order = 'ZXY';
  model.add(hull);
  sharedMeshes('pod', drawPod, {
    paint: paintMaterial(c1, 0.55, 0.35), trim: paintMaterial(c2, 0.5, 0.4), dark: darkMaterial(),
    chrome: chromeMaterial(), glass: glassMaterial(), jet: jetMaterial(),
  }, hull);
  const seat = new Group();
  seat.position.set(...POD.seat);
  seat.scale.setScalar(POD.seatScale);
  hull.add(seat);
  model.hull = hull;
  model.seat = seat;
  model.roll = 0;
  model.prevYaw = undefined;
  // Banks the hull toward the turn the actor is making.
  model.anim = (dt, forwardSpeed, actor) => {
    hull.rotation.z = bankStep(model, actor?.yaw, dt, POD.bankGain, POD.bankLimit, POD.bankRate);
  };
  return model;
}
