import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { Box3 } from 'three';
import { fixtureBase64, fixtureGlb } from './avatarFixture.js';
import { characterStore } from './characterStore.js';
import { loadCharacters } from './loadCharacters.js';
import { animateAvatar } from './animateAvatar.js';
import { buildAvatar } from './buildAvatar.js';

const height = (rec) => {
  const box = new Box3().setFromObject(rec.scene, true);
  return (box.max.y - box.min.y) * rec.k;
};

function quietly(fn) {
  const warn = console.warn;
  const said = [];
  console.warn = (m) => said.push(m);
  return fn().finally(() => { console.warn = warn; }).then((v) => [v, said]);
}

test('base64 and byte blobs load into store records with clips, timing, scale and dye', async () => {
  const bytes = await fixtureGlb({ scale: 0.5 });
  const store = await loadCharacters({ man: await fixtureBase64(), woman: bytes });
  for (const [body, tall] of [['man', 1.86], ['woman', 1.72]]) {
    const rec = store[body];
    assert.deepEqual(Object.keys(rec.clips).sort(), ['Fly', 'Idle', 'Jump', 'Run', 'Swim', 'Walk']);
    assert.deepEqual(rec.jt, [0.483, 0.75, 1.1]);
    assert.ok(Math.abs(height(rec) - tall) < 1e-3, `${body} ${height(rec)}`);
    rec.scene.traverse((o) => {
      if (o.isSkinnedMesh) assert.ok(o.geometry.getAttribute('dye'), o.name);
    });
  }
  // The fixture's head box is all head; its suit all dyed.
  const eyes = store.man.scene.getObjectByName('Eyes');
  assert.ok(eyes.geometry.getAttribute('dye').array.every((v) => v === 0));
});

test('a broken model warns and is skipped; one without Run is skipped silently', async () => {
  const woman = await fixtureBase64({ clips: ['Idle', 'Walk'] });
  const [store, said] = await quietly(() => loadCharacters({ man: 'bm90IGEgbW9kZWw=', woman }));
  assert.equal(store.man, null);
  assert.equal(store.woman, null);
  assert.deepEqual(said, ['man model failed to load']);
});

test('a model without Jump timing or Swim still loads', async () => {
  const store = await loadCharacters({ man: await fixtureBase64({ clips: ['Idle', 'Walk', 'Run', 'Jump'] }) });
  assert.equal(store.man.jt, null);
  assert.equal(store.man.clips.Swim, undefined);
  assert.equal(characterStore.woman, null);
});

const models = new URL('../models/', import.meta.url);
const real = existsSync(new URL('man.glb', models)) && existsSync(new URL('woman.glb', models));

test('the real character models load at their heights', { skip: !real && 'models not built yet' }, async () => {
  const store = await loadCharacters({
    man: readFileSync(new URL('man.glb', models)).toString('base64'),
    woman: new Uint8Array(readFileSync(new URL('woman.glb', models))),
  });
  for (const [body, tall] of [['man', 1.86], ['woman', 1.72]]) {
    const rec = store[body];
    assert.ok(rec, body);
    for (const k of ['Idle', 'Walk', 'Run', 'Swim', 'Fly', 'Jump']) assert.ok(rec.clips[k], `${body} ${k}`);
    assert.deepEqual(rec.jt, [0.483, 0.75, 1.1]);
    assert.ok(Math.abs(height(rec) - tall) < 0.01, `${body} ${height(rec)}`);
    let headVerts = 0;
    rec.scene.traverse((o) => {
      if (o.isSkinnedMesh) headVerts += o.geometry.getAttribute('dye').array.filter((v) => v === 0).length;
    });
    assert.ok(headVerts > 0, `${body} has an undyed head`);
  }
  // Every role dresses and moves on the real rigs within the draw budget.
  const state = {
    speed: 5, grounded: true, mode: 'foot', fly: false, wings: false, atk: 0.6, vy: 0, salute: -1, guard: 2,
    frozen: false, weapon: 'knives', pitch: 0.2, touch: 1,
  };
  for (const role of ['captain', 'architect', 'thief', 'shield', 'fighter']) {
    for (const body of ['man', 'woman']) {
      const av = buildAvatar({ body, role, c1: '#c03030', c2: '#ffffff' });
      for (let i = 0; i < 30; i++) animateAvatar(av, 1 / 60, state);
      let calls = 0;
      av.root.traverseVisible((o) => { if (o.isMesh && o !== av.bar) calls++; });
      assert.ok(calls <= (role === 'shield' ? 7 : 6), `${body} ${role}: ${calls}`);
      av.root.traverse((o) => assert.ok(Number.isFinite(o.position.x + o.quaternion.w), `${body} ${role} ${o.name}`));
    }
  }
});
