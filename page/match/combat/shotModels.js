import { Mesh, MeshBasicMaterial, Vector3 } from 'three';
import { hexColour } from '../../base/hexColour.js';
import { unitBox, unitSphere } from '../../base/unitGeometries.js';

// The drawn side of projectiles. A shot's mesh is looked up by its record
// rather than stored on it, so the simulated record is the same on a copy
// that draws and one that does not. Meshes and materials are the match's
// own, kept in pools: a long fight makes as many meshes as were ever in
// flight at once, and one material per colour.

const stretch = 5; // a shot that is not big is a box this many times longer than wide
const kits = new WeakMap(); // match → {live, free, mats}
const _to = new Vector3();

function kitOf(m) {
  let kit = kits.get(m);
  if (kit === undefined) {
    kit = { live: new Map(), free: { big: [], long: [] }, mats: new Map() };
    kits.set(m, kit);
  }
  return kit;
}

function materialFor(kit, colour) {
  const n = typeof colour === 'number' ? colour : typeof colour === 'string' ? hexColour(colour) : 0xffffff;
  let mat = kit.mats.get(n);
  if (mat === undefined) {
    mat = new MeshBasicMaterial({ color: n });
    kit.mats.set(n, mat);
  }
  return mat;
}

function meshFor(m, kit, p) {
  const pool = p.big ? kit.free.big : kit.free.long;
  let mesh = pool.pop();
  if (mesh === undefined) {
    mesh = new Mesh(p.big ? unitSphere : unitBox);
    mesh.castShadow = false;
    m.scene.add(mesh);
  }
  mesh.material = materialFor(kit, p.color);
  const s = p.size;
  if (p.big) mesh.scale.set(s, s, s);
  else mesh.scale.set(s, s, s * stretch);
  mesh.rotation.set(0, 0, 0);
  mesh.visible = true;
  kit.live.set(p, mesh);
  return mesh;
}

// Per drawn frame: every shot in flight at its place, facing along its
// velocity (a mesh's +z is its long side, the side lookAt turns).
export function syncShotModels(m) {
  if (!m.draws || m.projs.length === 0) return;
  const kit = kitOf(m);
  const list = m.projs;
  for (let i = 0; i < list.length; i++) {
    const p = list[i];
    const mesh = kit.live.get(p) ?? meshFor(m, kit, p);
    mesh.position.set(p.x, p.y, p.z);
    if (p.vx !== 0 || p.vy !== 0 || p.vz !== 0) mesh.lookAt(_to.set(p.x + p.vx, p.y + p.vy, p.z + p.vz));
  }
}

// Every shot draws with one program whatever its colour and shape: one
// tiny shot, drawn as shots are (no shadows), stands for all of them at a
// match's first frame.
export function shotWarmMaterials(m) {
  if (!m.draws) return [];
  const sample = new Mesh(unitBox, materialFor(kitOf(m), 0xffffff));
  sample.castShadow = false;
  sample.scale.setScalar(0.001);
  sample.frustumCulled = false;
  return [sample];
}

// A finished shot's mesh goes back to its pool, hidden; its record may be
// reused for a shot of another shape or colour before the next frame.
export function dropShotModel(m, p) {
  const kit = kits.get(m);
  if (kit === undefined) return;
  const mesh = kit.live.get(p);
  if (mesh === undefined) return;
  kit.live.delete(p);
  mesh.visible = false;
  (mesh.geometry === unitSphere ? kit.free.big : kit.free.long).push(mesh);
}

// The unit geometries are shared by everything and stay.
export function disposeShotModels(m) {
  const kit = kits.get(m);
  if (kit === undefined) return;
  for (const mesh of kit.live.values()) mesh.removeFromParent();
  for (const mesh of kit.free.big) mesh.removeFromParent();
  for (const mesh of kit.free.long) mesh.removeFromParent();
  for (const mat of kit.mats.values()) mat.dispose();
  kits.delete(m);
}
