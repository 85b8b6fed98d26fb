import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../combat/combatFixture.js';
import { recordingGame } from '../matchFixture.js';
import { marbleKitOf, modelOf } from './marbleModels.js';

const near = (a, b) => Math.abs(a - b) < 1e-9;
const kinds = ['speed', 'shield', 'invis', 'teamfreeze', 'god', 'king', 'morph', 'speed'];

// A drawing match with one marble of each kind above lying in a row.
function drawn(draws = true) {
  const m = arena({}, { ...recordingGame(), draws });
  m.actors.forEach((a, i) => put(a, 300 + 3 * i, 300));
  m.world.spots = [[], [], kinds.map((type, i) => ({ x: 4 * i, y: 2, z: -20, type }))];
  m.spawnMarbles();
  return m;
}

const partsOf = (model) => {
  const [core, ...rest] = model.children;
  return { core, sprite: rest.find((o) => o.isSprite), more: rest.filter((o) => !o.isSprite) };
};

test('each kind\'s model: size, shape, glow, translucency, ring and spikes', () => {
  const m = drawn();
  const rows = {
    // kind: [core scale, emissive intensity, opacity, glow sprite scale or none, extra meshes]
    speed: [0.32, 0.9, 1, 1.6, 0],
    shield: [1.5 * 0.32, 0.9, 1, 1.6, 0],
    invis: [0.41, 1.7, 1, 3, 1],
    teamfreeze: [0.455, 0.35, 0.8, 3.7, 0],
    god: [0.455, 0.35, 0.92, 3.7, 0],
    king: [0.455, 0, 1, null, 3],
    morph: [0.41, 0.35, 1, 3, 1],
  };
  for (const mb of m.marbles) {
    const [scale, glow, opacity, sprite, extra] = rows[mb.type];
    const { core, sprite: s, more } = partsOf(modelOf(mb));
    assert.ok(near(core.scale.x, scale), `${mb.type} scale ${core.scale.x}`);
    assert.ok(near(core.material.emissiveIntensity, glow), `${mb.type} glow`);
    assert.equal(core.material.opacity, opacity, mb.type);
    assert.equal(!!s, sprite !== null, mb.type);
    if (s) assert.ok(near(s.scale.x, sprite), `${mb.type} sprite`);
    assert.equal(more.length, extra, mb.type);
  }
  const tilt = partsOf(modelOf(m.marbles[1])).core.rotation;
  assert.ok([0.6, 0.4, 0.2].every((v, i) => near(tilt.toArray()[i], v)), 'the cube is tilted');
  m.dispose();
});

test('models share their kind\'s parts, bob and spin per frame, hide while power-ups are off and go with their marbles', () => {
  const m = drawn();
  const [a, , , , , , , b] = m.marbles;
  assert.equal(modelOf(a).children[0].material, modelOf(b).children[0].material);
  assert.equal(marbleKitOf(m).kinds.length, 7);
  m.t = 1.5;
  m.syncVisuals(0.25);
  const model = modelOf(b);
  assert.ok(Math.abs(model.position.y - (2 + 0.15 * Math.sin(3 + b.x))) < 1e-9);
  assert.equal(model.rotation.y, 0.25);
  m.puOff = true;
  m.syncVisuals(0.1);
  assert.equal(model.visible, false);
  m.puOff = false;
  b.taken = true;
  m.update(1 / 60);
  assert.equal(model.parent, null);
  assert.equal(modelOf(b), null);
  let freed = 0;
  modelOf(a).children[0].material.addEventListener('dispose', () => freed++);
  m.dispose();
  assert.equal(freed, 1);
  assert.equal(marbleKitOf(m), null);
  assert.equal(modelOf(a), null);
});

test('a match that does not draw makes no marble models', () => {
  const m = drawn(false);
  assert.equal(m.marbles.length, kinds.length);
  assert.ok(m.marbles.every((mb) => modelOf(mb) === null));
  assert.equal(marbleKitOf(m), null);
});
