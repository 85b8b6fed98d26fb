import {
  AdditiveBlending, DataTexture, Group, LinearFilter, Mesh, MeshStandardMaterial, PointLight, Sprite, SpriteMaterial,
} from 'three';
import { clamp, hexColour } from '../physics/math.js';
import { unitBox } from '../worlds/unitGeometries.js';
import { animateBlockFigure, makeBlockFigure, setFigureWeapon } from './blockFigure.js';

// The body's scene nodes until the avatars and mounts exist: a body group,
// the block figure for the body, a hoverboard on boards and the ice block.
// Materials are shared by every actor (one per colour), so a match leaves
// nothing to free but its nodes. Nothing here is read by the simulation.

const mats = new Map();
function mat(colour, opacity = 1) {
  const key = colour + '/' + opacity;
  let m = mats.get(key);
  if (!m) {
    m = new MeshStandardMaterial({ color: colour, roughness: 0.6 });
    if (opacity < 1) {
      m.transparent = true;
      m.opacity = opacity;
      m.depthWrite = false;
    }
    mats.set(key, m);
  }
  return m;
}

function box(material, sx, sy, sz, y) {
  const b = new Mesh(unitBox, material);
  b.scale.set(sx, sy, sz);
  b.position.y = y;
  return b;
}

// The strongest state shows as the aura, in this order.
const auras = [
  ['speed', 0xfff01f],
  ['wings', 0xff9a2e],
  ['bubble', 0x9fc4e8],
  ['frozen', 0xbfe9f5],
  ['slow', 0x9a3fd6],
];

function auraColour(a) {
  if (!a.alive || a.has('invis')) return -1;
  for (const [name, colour] of auras) if (a.has(name)) return colour;
  return -1;
}

// A sprite without a map is drawn as a hard square; the aura is a soft disc
// that fades to nothing at its edge. Built from numbers, not a canvas, so it
// needs no document.
let glow = null;
function glowTexture() {
  if (glow) return glow;
  const n = 64;
  const data = new Uint8Array(n * n * 4);
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      const dx = (x + 0.5) / n * 2 - 1;
      const dy = (y + 0.5) / n * 2 - 1;
      const k = Math.max(0, 1 - Math.sqrt(dx * dx + dy * dy));
      const i = (y * n + x) * 4;
      data[i] = data[i + 1] = data[i + 2] = 255;
      data[i + 3] = Math.round(255 * k * k);
    }
  }
  glow = new DataTexture(data, n, n);
  glow.magFilter = glow.minFilter = LinearFilter;
  glow.needsUpdate = true;
  return glow;
}

// Made on first need, then only shown or hidden.
function auraOf(a) {
  if (!a.aura) {
    a.aura = new Sprite(new SpriteMaterial({
      map: glowTexture(), color: 0xffffff, transparent: true, opacity: 0.5, blending: AdditiveBlending, depthWrite: false,
    }));
    a.aura.scale.set(3.4, 3.4, 1);
    a.aura.position.y = 1;
    a.root.add(a.aura);
  }
  return a.aura;
}

function lampOf(a) {
  if (!a.lamp) {
    a.lamp = new PointLight(0xfff2c8, 90, 60, 1.6);
    a.lamp.position.y = 2.2;
    a.root.add(a.lamp);
  }
  return a.lamp;
}

export function makeActorNodes(a) {
  const root = new Group();
  root.rotation.order = 'YXZ';
  const c1 = hexColour(a.look?.c1 ?? '#8a8f98');
  a.root = root;
  a.av = null;
  a.fig = makeBlockFigure(a.look ?? {});
  a.body = a.fig.root;
  root.add(a.body);
  if (a.mode === 'board') {
    a.veh = box(mat(c1), 0.7, 0.08, 1.7, 0.32);
    root.add(a.veh);
    a.body.position.y += 0.36;
  }
  a.ice = box(mat(hexColour('#bfeaff'), 0.55), 1.1, 2.1, 1.1, 1);
  a.ice.visible = false;
  root.add(a.ice);
  a.m.scene?.add(root);
}

// Visuals follow the body, once per drawn frame.
const pose = { speed: 0, grounded: true, mode: 'foot', atk: 0, salute: -1, guard: 0 };

function poseFigure(a, dt) {
  const fig = a.fig;
  if (!fig) return;
  pose.speed = Math.sqrt(a.vel.x * a.vel.x + a.vel.z * a.vel.z);
  pose.grounded = a.grounded || a.mode !== 'foot';
  pose.mode = a.mode;
  pose.atk = clamp(a.atkAnim || 0, 0, 1);
  const salute = a.m.saluteT;
  pose.salute = salute >= 0 && a.m.state === 'count' ? a.m.t - salute : -1;
  pose.guard = a.guard || 0;
  setFigureWeapon(fig, a.weapons?.[a.wi ?? 0], a.look?.wskins);
  animateBlockFigure(fig, pose, dt || 0);
}

export function syncActor(a, dt) {
  const root = a.root;
  if (!root) return;
  root.visible = a.alive;
  if (a.pet) a.pet.visible = a.alive && !a.has('invis');
  if (!a.alive) return;
  root.position.set(a.pos.x, a.pos.y, a.pos.z);
  const tumble = a.tumble || 0;
  if (a.mode === 'dragon') root.rotation.set(a.pitch, a.yaw, 0);
  else root.rotation.set(tumble + (a.lean || 0), a.yaw, 0.6 * tumble);
  if (a.veh) root.rotation.z = -0.3 * clamp(a.cmd.mx, -1, 1);
  const frozen = a.has('frozen');
  const ice = a.ice;
  ice.visible = frozen;
  if (frozen) {
    if (a.mech) {
      ice.scale.set(5.6, 9, 5.6);
      ice.position.y = 4.5;
    } else {
      ice.scale.set(1.1, 2.1, 1.1);
      ice.position.y = 1;
    }
  }
  if (a.body) a.body.visible = !a.mech;
  if (a.body?.visible) poseFigure(a, dt);
  const colour = auraColour(a);
  if (colour >= 0) {
    const aura = auraOf(a);
    aura.material.color.setHex(colour);
    aura.visible = true;
  } else if (a.aura) a.aura.visible = false;
  const lit = a === a.m.human && a.has('light');
  if (lit) lampOf(a).visible = true;
  else if (a.lamp) a.lamp.visible = false;
}

export function disposeActorNodes(a) {
  a.aura?.material.dispose();
  a.lamp?.dispose();
  a.root?.removeFromParent();
  a.pet?.removeFromParent();
  a.mechM?.removeFromParent();
}
