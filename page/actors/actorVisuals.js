import {
  AdditiveBlending, DataTexture, DoubleSide, Group, LinearFilter, Mesh, MeshBasicMaterial, MeshStandardMaterial, PointLight, Sprite,
  SpriteMaterial,
} from 'three';
import { clamp } from '../base/math.js';
import { hexColour } from '../base/hexColour.js';
import { unitBox } from '../base/unitGeometries.js';
import { animateAvatar } from './avatar/animateAvatar.js';
import { setAvatarOpacity } from './avatar/avatarOpacity.js';
import { buildAvatar } from './avatar/buildAvatar.js';
import { disposeAvatar } from './avatar/disposeAvatar.js';
import { animateMech } from './machines/animateMech.js';
import { companion } from './machines/companionModels.js';
import { hoverboard } from './machines/hoverboard.js';
import { mechDragon } from './machines/mechDragon.js';
import { mechModel } from './machines/mechModel.js';
import { podCraft } from './machines/podCraft.js';
import { releaseNodes } from '../base/releaseNodes.js';

// The body's scene nodes: a body group carrying the avatar (or, with no
// character model, the block figure), the hoverboard, mount or mech, the
// companion, the ice block, the aura and the lamp. The ice block's material
// is shared by every actor; the avatar frees its own. Boards, mounts, mechs
// and pets share their geometry and materials by kind; what is theirs alone
// (skeletons, instance buffers) goes with the actor. Nothing here is read
// by the simulation.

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

const auraMaterial = () => new SpriteMaterial({
  map: glowTexture(), color: 0xffffff, transparent: true, opacity: 0.5, blending: AdditiveBlending, depthWrite: false,
});

// Made on first need, then only shown or hidden.
function auraOf(a) {
  if (!a.aura) {
    a.aura = new Sprite(auraMaterial());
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

// The avatar is dressed for the actor's role; its look already carries the
// world's uniform finish, which brings that world's gear.
function avatarLook(a) {
  return { ...a.look, role: a.roleId };
}

export function makeActorNodes(a) {
  const root = new Group();
  root.rotation.order = 'YXZ';
  const look = a.look ?? {};
  const c1 = look.c1 ?? '#8a8f98';
  const c2 = look.c2 ?? '#d4dae4';
  a.root = root;
  a.av = buildAvatar(avatarLook(a));
  a.body = a.av.root;
  if (a.mode === 'dragon') {
    // The rider sits in the mount, which banks and sways under it.
    if (a.pod) {
      a.dragon = podCraft(c1, c2);
      a.dragon.seat.add(a.body);
    } else {
      a.dragon = mechDragon(c1, c2);
      a.dragon.saddle.add(a.body);
      a.body.position.set(0, 2.25, 0.25);
    }
    root.add(a.dragon);
  } else root.add(a.body);
  if (a.mode === 'board') {
    a.veh = hoverboard(c1);
    a.veh.position.y = 0.32;
    root.add(a.veh);
    a.body.position.y += 0.36;
  }
  if (look.companion) {
    a.pet = companion(look.companion);
    a.pet.position.set(a.pos.x, a.pos.y, a.pos.z);
    a.m.scene?.add(a.pet);
  }
  a.ice = box(mat(hexColour('#bfeaff'), 0.55), 1.1, 2.1, 1.1, 1);
  a.ice.visible = false;
  root.add(a.ice);
  a.m.scene?.add(root);
}

// Climbing into a mech swaps the avatar for the machine; none climbs out.
export function setMechNodes(a, rec) {
  a.mechM?.removeFromParent();
  releaseNodes(a.mechM);
  a.mechM = null;
  if (rec && a.root) {
    a.mechM = mechModel(rec, a.look?.c1 ?? '#8a8f98', a.look?.c2 ?? '#d4dae4');
    a.root.add(a.mechM);
  }
  if (a.body) a.body.visible = !rec;
}

// Visuals follow the body, once per drawn frame.
const pose = {
  speed: 0, grounded: true, mode: 'foot', fly: false, wings: false, atk: 0, vy: 0, salute: -1, guard: 0,
  frozen: false, weapon: null, pitch: 0, touch: 0,
};

function poseAvatar(a, dt) {
  const v = a.vel;
  const flat = Math.sqrt(v.x * v.x + v.z * v.z);
  const mode = a.mode;
  pose.speed = mode === 'board' || mode === 'dragon' ? 0 : mode === 'swim' ? Math.sqrt(flat * flat + v.y * v.y) : flat;
  pose.grounded = a.grounded;
  pose.mode = mode === 'dragon' ? 'ride' : mode;
  pose.wings = a.has('wings');
  pose.fly = pose.wings && !a.grounded;
  pose.atk = clamp(a.atkAnim || 0, 0, 1);
  pose.vy = v.y;
  const salute = a.m.saluteT;
  pose.salute = salute >= 0 && a.m.state === 'count' ? salute : -1;
  pose.guard = a.guard || 0;
  pose.frozen = a.has('frozen');
  pose.weapon = a.weapons?.[a.wi ?? 0] ?? null;
  pose.pitch = a.pitch || 0;
  pose.touch = a.touch || 0;
  animateAvatar(a.av, dt || 0, pose);
}

// Nearly gone to enemies, a ghost to team-mates.
// While the match's first frame warms its programs (`warmInvis`), every
// figure draws see-through once, so turning invisible later compiles
// nothing in play.
function invisibility(a) {
  const view = a.m.viewTeam ?? a.m.human?.team ?? 0;
  if (a.m.warmInvis) return 0.3;
  return a.has('invis') ? (a.team === view ? 0.3 : 0.04) : 1;
}

// The companion trails the body: 1.1 m to its right and 0.6 m behind.
function followPet(a, dt) {
  const pet = a.pet;
  const sy = Math.sin(a.yaw);
  const cy = Math.cos(a.yaw);
  const tx = a.pos.x + 1.1 * cy + 0.6 * sy;
  const tz = a.pos.z - 1.1 * sy + 0.6 * cy;
  const falcon = a.look?.companion === 'c_falcon';
  const t = (pet.userData.t = (pet.userData.t ?? 0) + (dt || 0));
  const ty = a.pos.y + (falcon ? 2.3 + 0.15 * Math.sin(3 * t) : 0);
  pet.position.x += (tx - pet.position.x) * 0.08;
  pet.position.z += (tz - pet.position.z) * 0.08;
  pet.position.y += (ty - pet.position.y) * 0.1;
  pet.rotation.y = a.yaw;
  const flap = 0.6 * Math.sin(14 * t);
  const wl = pet.userData.wl ??= pet.getObjectByName('wl') ?? null;
  const wr = pet.userData.wr ??= pet.getObjectByName('wr') ?? null;
  if (wl) wl.rotation.z = flap;
  if (wr) wr.rotation.z = -flap;
}

export function syncActor(a, dt) {
  const root = a.root;
  if (!root) return;
  root.visible = a.alive;
  const hidden = a.has('invis');
  if (a.pet) a.pet.visible = a.alive && !hidden;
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
  if (a.mechM) {
    const v = a.vel;
    animateMech(a.mechM, dt || 0, Math.sqrt(v.x * v.x + v.z * v.z), a.grounded, clamp(a.atkAnim || 0, 0, 1));
  } else if (a.av) {
    poseAvatar(a, dt);
    setAvatarOpacity(a.av, invisibility(a));
  }
  a.dragon?.anim(dt || 0, a.bs, a);
  const colour = auraColour(a);
  if (colour >= 0) {
    const aura = auraOf(a);
    aura.material.color.setHex(colour);
    aura.visible = true;
  } else if (a.aura) a.aura.visible = false;
  const lit = a === a.m.human && a.has('light');
  if (lit) lampOf(a).visible = true;
  else if (a.lamp) a.lamp.visible = false;
  if (a.pet) followPet(a, dt);
}

// What an actor shows only in play (the frozen block, the aura), for a
// match's first frame to compile: the ice's own shared material, and one
// tiny aura-like sprite kept for every match (a sprite's program needs a
// sprite to draw).
let samples = null;
export function actorWarmSamples() {
  if (samples) return samples;
  const aura = new Sprite(auraMaterial());
  // The guard's see-through disc, as the avatar draws it (both sides, no
  // shadows), for a shield's barrier raised in play.
  const guard = new Mesh(unitBox, new MeshBasicMaterial({ transparent: true, side: DoubleSide, depthWrite: false }));
  for (const o of [aura, guard]) {
    o.scale.setScalar(0.001);
    o.frustumCulled = false;
  }
  samples = [mat(hexColour('#bfeaff'), 0.55), aura, guard];
  return samples;
}

export function disposeActorNodes(a) {
  if (a.av) disposeAvatar(a.av);
  a.av = null;
  a.aura?.material.dispose();
  a.lamp?.dispose();
  a.root?.removeFromParent();
  a.pet?.removeFromParent();
  releaseNodes(a.root);
  releaseNodes(a.pet);
  a.mechM?.removeFromParent();
}
