import { AnimationMixer, CircleGeometry, DoubleSide, Group, Mesh, MeshBasicMaterial } from 'three';
import { clone as cloneSkinned } from 'three/addons/utils/SkeletonUtils.js';
import { makeBlockFigure } from '../blockFigure.js';
import { makeAttachment, reachFrom } from './attachments.js';
import { avatarScale } from './avatarScale.js';
import { dressAvatar } from './avatarGear.js';
import { limbAxis } from './avatarPoses.js';
import { clipNames, recordFor } from './characterStore.js';
import { applyTint } from './colourTint.js';
import { gearMaterials } from './gearKit.js';
import { buildWeapons, forearmWeapons } from './weaponModels.js';
import { visualPhase } from '../visualPhase.js';

// Builds an avatar from a look: the character model scaled, dyed, dressed
// and armed, with its mixer; or, with no model loaded, the block figure.

// The bones the driver poses, by slot.
const poseBones = {
  armR: 'RightArm', foreR: 'RightForeArm', armL: 'LeftArm', foreL: 'LeftForeArm', hand: 'RightHand',
  upLegL: 'LeftUpLeg', legL: 'LeftLeg', upLegR: 'RightUpLeg', legR: 'RightLeg', head: 'Head', spine: 'Spine2', hips: 'Hips',
};
const undyed = /eye|lash/i;
const palm = 0.075; // m from the wrist to the grip, along the forearm

// The barrier disc (m): radius 1 scaled by the driver, ahead of the chest.
const disc = new CircleGeometry(1, 40);
const discPlace = Object.freeze({ y: 1.15, z: -0.8, opacity: 0.35 });

function guardDisc() {
  const bar = new Mesh(disc, new MeshBasicMaterial({
    color: 0x4aa8ff, transparent: true, opacity: discPlace.opacity, side: DoubleSide, depthWrite: false,
  }));
  bar.position.set(0, discPlace.y, discPlace.z);
  bar.visible = false;
  bar.frustumCulled = false;
  return bar;
}

function blockAvatar(look) {
  const fig = makeBlockFigure(look);
  const root = new Group();
  root.add(fig.root);
  // The figure carries its own guard disc and weapons and drives them.
  return {
    human: false, root, body: fig.root, fig, model: null, bones: {}, mixer: null, act: {}, acts: [], w: [],
    follow: [], hand: null, W: fig.W ?? {}, bar: fig.bar ?? null, mats: Object.values(fig.mats ?? {}), cape: null, wings: null, pw: null,
    pwk: 0, jt: null, t: visualPhase(10), cur: null, wskins: look.wskins ?? {}, alpha: 1,
  };
}

function byName(model) {
  const out = {};
  model.traverse((o) => {
    if (o.isBone && o.name.startsWith('mixamorig')) out[o.name.slice(9)] ??= o;
  });
  return out;
}

// Clones each material once per avatar (meshes may share one), dyeing all
// but the eyes.
function ownMaterials(model, look, mats) {
  const seen = new Map();
  const own = (m, dye) => {
    const key = m.uuid + (dye ? '+' : '-');
    let c = seen.get(key);
    if (!c) {
      c = m.clone();
      if (dye && c.isMeshStandardMaterial) applyTint(c, look.c1 ?? '#8a8f98', look.finish);
      seen.set(key, c);
      mats.push(c);
    }
    return c;
  };
  model.traverse((o) => {
    if (!o.isMesh) return;
    o.castShadow = true;
    o.frustumCulled = false;
    const dye = !undyed.test(o.name);
    o.material = Array.isArray(o.material) ? o.material.map((m) => own(m, dye)) : own(o.material, dye);
  });
}

function startMixer(model, rec) {
  const mixer = new AnimationMixer(model);
  const act = {};
  const acts = clipNames.map((name) => {
    const clip = rec.clips[name];
    if (!clip || (name === 'Jump' && !rec.jt)) return null;
    const a = mixer.clipAction(clip);
    a.play();
    a.setEffectiveWeight(name === 'Idle' ? 1 : 0);
    if (name === 'Jump') {
      a.timeScale = 0;
      a.time = rec.jt[0];
    }
    act[name] = a;
    return a;
  });
  return { mixer, act, acts };
}

export function buildAvatar(look = {}) {
  const rec = recordFor(look.body);
  if (!rec) return blockAvatar(look);
  const root = new Group();
  const body = new Group();
  root.add(body);
  const s = avatarScale(look);
  body.scale.set(s.h * s.w, s.h, s.h * s.w);
  const model = cloneSkinned(rec.scene);
  model.rotation.y = Math.PI;
  model.scale.setScalar(rec.k);
  body.add(model);
  const mats = [];
  ownMaterials(model, look, mats);
  const all = byName(model);
  const bones = {};
  for (const slot of Object.keys(poseBones)) bones[slot] = all[poseBones[slot]] ?? null;
  const axes = {};
  for (const slot of Object.keys(poseBones)) axes[slot] = limbAxis(bones[slot]);
  root.updateMatrixWorld(true);
  const av = {
    axes,
    human: true, root, body, model, bones, mixer: null, act: null, acts: null, w: clipNames.map((n) => (n === 'Idle' ? 1 : 0)),
    follow: [], hand: null, W: null, bar: guardDisc(), mats, cape: null, wings: null, pw: null, pwk: 0,
    jt: rec.jt, t: visualPhase(10), cur: null, alpha: 1,
  };
  root.add(av.bar);
  mats.push(av.bar.material);
  // Attachments take the rest pose as their reference, so they are made
  // before the clips first move the bones.
  const gm = gearMaterials();
  mats.push(...Object.values(gm));
  const ctx = {
    look, f: rec.fit, j: rec.fit.joints, man: rec.body !== 'woman',
    c1: look.c1 ?? '#8a8f98', c2: look.c2 ?? '#d4dae4',
  };
  dressAvatar(av, ctx, rec, all, gm);
  av.W = buildWeapons(av, look, gm);
  const hand = all.RightHand ? makeAttachment(body, all.RightHand, false) : null;
  if (hand && all.RightForeArm) reachFrom(hand, all.RightForeArm, palm);
  const shieldArm = all.LeftForeArm ? makeAttachment(body, all.LeftForeArm, false) : null;
  av.hand = hand?.node ?? new Group();
  for (const id of Object.keys(av.W)) {
    if (forearmWeapons.includes(id) && shieldArm) shieldArm.node.add(av.W[id]);
    else av.hand.add(av.W[id]);
  }
  // The shield rides the outside of the forearm, turned a little outwards.
  av.W.shield?.position.set(-0.07, -0.03, -0.03);
  if (av.W.shield) av.W.shield.rotation.y = 0.45;
  for (const a of [hand, shieldArm]) if (a) av.follow.push(a);
  const m = startMixer(model, rec);
  av.mixer = m.mixer;
  av.act = m.act;
  av.acts = m.acts;
  av.mixer.update(visualPhase(2));
  passesOf(av);
  return av;
}

// Only the body feeds the ambient-occlusion pass, and only the body, capes
// and wings cast shadows: the eyes, gear and weapons are too small to show in
// either, and each of them would cost a draw call in both extra passes.
function passesOf(av) {
  const large = new Set();
  for (const part of [av.cape, av.wings, av.pw]) part?.traverse((o) => large.add(o));
  av.root.traverse((o) => {
    if (!o.isMesh) return;
    const body = o.isSkinnedMesh && !undyed.test(o.name);
    if (body) return;
    o.userData.noAO = true;
    if (!large.has(o)) o.castShadow = false;
  });
}
