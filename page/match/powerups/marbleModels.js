import {
  AdditiveBlending, Group, Mesh, MeshBasicMaterial, MeshStandardMaterial, Sprite, SpriteMaterial, TorusGeometry,
} from 'three';
import { hexColour } from '../../base/hexColour.js';
import { unitBox, unitSphere } from '../../base/unitGeometries.js';
import { powerupTable } from '../tables/powerupTable.js';
import { glowTexture, lookTexture } from './marbleLooks.js';
import { spikeGeometry } from './marbleShapes.js';

// The marbles as drawn: one model per marble, made when it spawns, from
// geometries and materials made once per kind and match. Models live here,
// beside the simulated records rather than on them, so a copy that draws
// and one that does not hold the same records. Nothing here is read back.

const kits = new WeakMap(); // match → { glow, kinds: Map(id → template), own: [] }
const models = new WeakMap(); // marble record → its model

const opacityOf = { frost: 0.8, clouds: 0.92 };
const silver = '#c8ccd4';
const eyeColour = '#ffd23a';

function kitOf(m) {
  let kit = kits.get(m);
  if (!kit) kits.set(m, (kit = { glow: null, kinds: new Map(), own: [] }));
  return kit;
}

function keep(kit, thing) {
  kit.own.push(thing);
  return thing;
}

// The kind's model at rest, cloned for each marble (clones share geometry
// and materials).
function template(kit, id) {
  const def = powerupTable[id];
  const r = 0.32 + 0.045 * def.tier;
  const look = def.look ?? null;
  const tex = look ? lookTexture(look, def.color) : null;
  if (tex) keep(kit, tex);
  const colour = hexColour(def.color);
  const body = keep(kit, new MeshStandardMaterial({
    color: tex ? 0xffffff : colour,
    map: tex,
    // A look's texture carries the colour already, in its glow too.
    emissive: look === 'creature' ? 0x000000 : tex ? 0xffffff : colour,
    emissiveMap: tex,
    emissiveIntensity: look === 'creature' ? 0 : tex ? 0.35 : 0.9 + 0.4 * def.tier,
    roughness: 0.35,
    metalness: 0.1,
    transparent: look in opacityOf,
    opacity: opacityOf[look] ?? 1,
  }));
  const root = new Group();
  const core = new Mesh(def.shape === 'cube' ? unitBox : unitSphere, body);
  if (def.shape === 'cube') {
    core.scale.setScalar(1.5 * r);
    core.rotation.set(0.6, 0.4, 0.2);
  } else core.scale.setScalar(r);
  root.add(core);
  if (look === 'fur' || look === 'creature') {
    const bands = look === 'fur' ? [def.color, def.color, def.c2 ?? def.color, silver] : ['#0b0b0d'];
    const spikes = keep(kit, spikeGeometry(r * 0.96, r * 0.38, r * 0.07, bands));
    const mat = keep(kit, new MeshStandardMaterial({ vertexColors: true, roughness: 0.8 }));
    root.add(new Mesh(spikes, mat));
  }
  if (look === 'creature') {
    const eye = keep(kit, new MeshBasicMaterial({ color: hexColour(eyeColour) }));
    for (const side of [-1, 1]) {
      const e = new Mesh(unitSphere, eye);
      e.scale.setScalar(0.16 * r);
      e.position.set(side * 0.36 * r, 0.25 * r, 0.92 * r);
      root.add(e);
    }
  } else {
    kit.glow ??= keep(kit, glowTexture());
    const glow = keep(kit, new SpriteMaterial({
      map: kit.glow, color: colour, blending: AdditiveBlending, depthWrite: false, transparent: true,
    }));
    const sprite = new Sprite(glow);
    sprite.scale.setScalar(1.6 + 0.7 * def.tier);
    root.add(sprite);
  }
  if (!look && def.c2) {
    const ring = keep(kit, new TorusGeometry(1.22 * r, 0.018, 6, 40));
    const mat = keep(kit, new MeshBasicMaterial({ color: hexColour(def.c2) }));
    const band = new Mesh(ring, mat);
    band.rotation.x = Math.PI / 2;
    root.add(band);
  }
  return root;
}

export function addMarbleModel(m, mb) {
  if (!m.draws) return;
  const kit = kitOf(m);
  let t = kit.kinds.get(mb.type);
  if (!t) kit.kinds.set(mb.type, (t = template(kit, mb.type)));
  const model = t.clone();
  model.position.set(mb.x, mb.y, mb.z);
  models.set(mb, model);
  m.scene.add(model);
}

export function dropMarbleModel(m, mb) {
  const model = models.get(mb);
  if (!model) return;
  model.removeFromParent();
  models.delete(mb);
}

// A marble that changed kind (Morph) looks like its new kind.
export function remodelMarble(m, mb) {
  const model = models.get(mb);
  dropMarbleModel(m, mb);
  addMarbleModel(m, mb);
  const fresh = models.get(mb);
  if (model && fresh) fresh.rotation.y = model.rotation.y;
}

// Per drawn frame: bob on the match's state clock, spin, hide while
// power-ups are off.
export function syncMarbleModels(m, dt, shown) {
  if (!m.draws) return;
  const marbles = m.marbles;
  for (let i = 0; i < marbles.length; i++) {
    const mb = marbles[i];
    const model = models.get(mb);
    if (!model) continue;
    model.visible = shown && !mb.taken;
    model.position.set(mb.x, mb.y + 0.15 * Math.sin(2 * m.t + mb.x), mb.z);
    model.rotation.y += dt;
  }
}

export function disposeMarbleModels(m) {
  for (const mb of m.marbles) dropMarbleModel(m, mb);
  const kit = kits.get(m);
  if (!kit) return;
  for (const thing of kit.own) thing.dispose();
  kits.delete(m);
}

// Every kind's materials, for the first drawn frame of a match to compile:
// marbles first show when play starts, in the middle of the count-down's
// last word, and a new kind can spawn at any time.
export function marbleWarmMaterials(m) {
  // A match without power-ups never shows a marble: nothing to make ready.
  if (!m.draws || m.cfg.powerups === false) return [];
  const kit = kitOf(m);
  // Each kind warms as a tiny marble drawn as marbles are (no shadows, its
  // sprite a sprite), so every program it uses is the one play will ask for.
  const samples = [];
  for (const id of Object.keys(powerupTable)) {
    if (!kit.kinds.has(id)) kit.kinds.set(id, template(kit, id));
    const sample = kit.kinds.get(id).clone();
    sample.scale.setScalar(0.001);
    sample.traverse((o) => {
      o.frustumCulled = false;
    });
    samples.push(sample);
  }
  return samples;
}

// The kinds made so far in a match's kit, and how many models are out: for
// tests of sharing and disposal.
export function marbleKitOf(m) {
  const kit = kits.get(m);
  return kit ? { kinds: [...kit.kinds.keys()], owned: kit.own.length } : null;
}

export const modelOf = (mb) => models.get(mb) ?? null;
