import { BufferAttribute, DoubleSide, Group, Matrix4, Mesh, MeshStandardMaterial, SkinnedMesh } from 'three';
import { mergeGeometries } from 'three/addons/utils/BufferGeometryUtils.js';
import { makeAttachment } from './attachments.js';
import { capeGeometry } from './capeGeometry.js';
import { capeMaterial } from './capeMaterial.js';
import { armourSets, extras, glitterCape, hasCosmeticWings, hasGlitterCape, finishGear } from './cosmetics.js';
import { cachedGear, wear } from './gearKit.js';
import { mid } from './gearShapes.js';
import { cosmeticLayers, powerLayers, wingPair } from './powerWings.js';
import { roleCapes, roleGear } from './roleGear.js';
import { finishDress, shortCape, uniformDress, wearsShortCape } from './uniformDress.js';

// Dresses a character avatar: the merged gear on each bone it follows, the
// cape, the cosmetic wings and the power-up wings. A table entry is a piece
// or a list of pieces; a piece given twice is made once.

// Bones gear may follow; all of them turn with their bone.
const gearBones = ['Hips', 'Spine2', 'Head', 'LeftForeArm', 'RightForeArm', 'LeftFoot', 'RightFoot'];

// Every table that may put pieces on a bone, for this look.
function sources(look) {
  return [
    uniformDress, roleGear[look.role], extras[look.extra], armourSets[look.armor], finishGear[look.finish],
    finishDress[look.finish],
  ];
}

function gearKey(look, rec, bone) {
  return ['g', rec.body, bone, look.role, look.extra, look.armor, look.finish, look.c1, look.c2].join('|');
}

// The avatar's attachment on `bone`, made on first need.
function attachment(av, bones, name) {
  const have = av.follow.find((a) => a.bone === bones[name] && a.turn);
  if (have) return have.node;
  const a = makeAttachment(av.body, bones[name], true);
  av.follow.push(a);
  return a.node;
}

// `ctx`: {look, f (fit), j (joints), man, c1, c2}; `bones` by name; `gm`
// the avatar's gear materials.
export function dressAvatar(av, ctx, rec, bones, gm) {
  const look = ctx.look;
  const skin = skinOf(av.model);
  if (skin) {
    const geos = wear(av, cachedSkinnedGear(av.body, look, rec, ctx, bones, skin));
    for (const finish of Object.keys(geos)) {
      const m = new SkinnedMesh(geos[finish], gm[finish]);
      m.name = 'gear-' + finish;
      m.frustumCulled = false;
      m.castShadow = false;
      m.userData.noAO = true;
      skin.parent.add(m);
      m.position.copy(skin.position);
      m.quaternion.copy(skin.quaternion);
      m.scale.copy(skin.scale);
      m.bind(skin.skeleton, skin.bindMatrix);
    }
  }
  const glitter = hasGlitterCape(look);
  const capeLength = glitter ? glitterCape : roleCapes[look.role] ?? 0;
  const back = backOf(ctx);
  if (capeLength || wearsShortCape(look, capeLength > 0)) {
    const width = capeLength ? Math.max(0.5, 2 * back.hw) : shortCape.width;
    const mat = capeMaterial({ c1: ctx.c1, c2: ctx.c2 }, glitter);
    av.mats.push(mat);
    const pivot = new Group();
    pivot.position.set(back.x - ctx.j.Spine2[0], back.y - ctx.j.Spine2[1], back.z - ctx.j.Spine2[2]);
    const cape = new Mesh(capeGeometry(width, capeLength || shortCape.length), mat);
    cape.castShadow = true;
    cape.frustumCulled = false;
    pivot.add(cape);
    attachment(av, bones, 'Spine2').add(pivot);
    av.cape = pivot;
  }
  if (hasCosmeticWings(look)) {
    const mat = new MeshStandardMaterial({
      color: 0xffffff, emissive: ctx.c1, emissiveIntensity: 0.7, transparent: true, opacity: 0.6,
      depthWrite: false, side: DoubleSide, roughness: 0.4,
    });
    av.mats.push(mat);
    av.wings = wingGroup(wingPair(cosmeticLayers), mat, back, ctx, 0.05);
    attachment(av, bones, 'Spine2').add(av.wings);
  }
  const pwMat = new MeshStandardMaterial({
    vertexColors: true, side: DoubleSide, roughness: 0.7, emissive: 0xffb060, emissiveIntensity: 0.12,
  });
  av.mats.push(pwMat);
  av.pw = wingGroup(wingPair(powerLayers), pwMat, back, ctx, 0.07);
  av.pw.visible = false;
  attachment(av, bones, 'Spine2').add(av.pw);
}

// The upper back, where capes and wings hang: between the chest slice and
// the neck, just behind the back.
function backOf(ctx) {
  const c = ctx.f.chest;
  const n = ctx.j.Neck ?? [0, c.y1 + 0.12, 0];
  return {
    x: mid(c.x0, c.x1),
    y: 0.5 * (mid(c.y0, c.y1) + n[1]),
    z: c.z1 + 0.025,
    hw: (c.x1 - c.x0) / 2,
  };
}

function wingGroup(pair, material, back, ctx, out) {
  const g = new Group();
  g.position.set(back.x - ctx.j.Spine2[0], back.y - ctx.j.Spine2[1] - 0.02, back.z - ctx.j.Spine2[2] + out);
  for (const [geo, side] of [[pair.left, -1], [pair.right, 1]]) {
    const m = new Mesh(geo, material);
    m.position.x = side * 0.05;
    m.castShadow = true;
    m.frustumCulled = false;
    g.add(m);
  }
  return g;
}

// The model's body mesh, whose skeleton the gear rides on.
function skinOf(model) {
  let skin = null;
  model.traverse((o) => {
    if (!skin && o.isSkinnedMesh && !/eye|lash/i.test(o.name)) skin = o;
  });
  return skin;
}

const skinnedGear = new Map();
const _toSkin = new Matrix4();

// All the gear of a look as one skinned geometry per finish: each piece is
// modelled on its bone's rest place and weighted wholly to that bone, so it
// rides the skeleton rigidly, and every bone's pieces of one finish are one
// draw call instead of one a bone. Shared by every avatar of the same look.
function cachedSkinnedGear(body, look, rec, ctx, bones, skin) {
  const key = gearKey(look, rec, '*');
  const have = skinnedGear.get(key);
  if (have) return have;
  skin.updateWorldMatrix(true, false);
  // The avatar's inner body (where the joints are measured) → the body
  // mesh's own frame, both at rest.
  _toSkin.copy(skin.matrixWorld).invert().multiply(body.matrixWorld);
  const parts = {};
  for (const bone of gearBones) {
    if (!bones[bone] || !ctx.j[bone]) continue;
    const index = skin.skeleton.bones.indexOf(bones[bone]);
    if (index < 0) continue;
    const fns = [...new Set(sources(look).flatMap((src) => src?.[bone] ?? []))];
    if (fns.length === 0) continue;
    const geos = cachedGear(gearKey(look, rec, 'rest:' + bone), (kit) => fns.forEach((fn) => fn(kit, ctx)));
    for (const finish of Object.keys(geos)) {
      const g = geos[finish].clone();
      g.applyMatrix4(_toSkin);
      const n = g.getAttribute('position').count;
      const idx = new Uint16Array(4 * n);
      const wgt = new Float32Array(4 * n);
      for (let i = 0; i < n; i++) {
        idx[4 * i] = index;
        wgt[4 * i] = 1;
      }
      g.setAttribute('skinIndex', new BufferAttribute(idx, 4));
      g.setAttribute('skinWeight', new BufferAttribute(wgt, 4));
      (parts[finish] ??= []).push(g);
    }
  }
  const out = {};
  for (const finish of Object.keys(parts)) {
    out[finish] = parts[finish].length === 1 ? parts[finish][0] : mergeGeometries(parts[finish]);
  }
  skinnedGear.set(key, Object.freeze(out));
  return out;
}
