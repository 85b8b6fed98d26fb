import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { Box3, Group } from 'three';
import { loadFixture } from './avatarFixture.js';
import { characterStore } from './characterStore.js';
import { buildAvatar } from './buildAvatar.js';
import { avatarScale } from './avatarScale.js';
import { disposeAvatar } from './disposeAvatar.js';
import { weaponIds } from './weaponModels.js';

before(loadFixture);

// The avatar's size in its bind pose (the clips have moved it since).
function restBox(av) {
  av.model.traverse((o) => {
    if (o.isSkinnedMesh) o.skeleton.pose();
  });
  av.root.updateMatrixWorld(true);
  const box = new Box3();
  av.model.traverse((o) => {
    if (o.isSkinnedMesh) box.expandByObject(o, true);
  });
  return box;
}

test('a tall broad man stands 1.953 m and 1.09 times as wide as Medium', () => {
  const broad = restBox(buildAvatar({ body: 'man', height: 1, build: 2 }));
  const medium = restBox(buildAvatar({ body: 'man', height: 1, build: 1 }));
  assert.ok(Math.abs(broad.max.y - broad.min.y - 1.953) < 0.002, `${broad.max.y - broad.min.y}`);
  const ratio = (broad.max.x - broad.min.x) / (medium.max.x - medium.min.x);
  assert.ok(Math.abs(ratio - 1.09) < 1e-3, `${ratio}`);
});

test('missing or unusable build and height take 1 and 0.5', () => {
  const cases = [[{}, 1, 1], [{ build: 0, height: 0 }, 0.93, 0.95], [{ build: 7, height: NaN }, 1, 1],
    [{ build: 2, height: 3 }, 1.09, 1.05], [{ build: 1.5, height: -1 }, 1, 0.95]];
  for (const [look, w, h] of cases) assert.deepEqual(avatarScale(look), { w, h }, JSON.stringify(look));
});

test('the record carries its parts; weapons start hidden; the disc waits ahead of the chest', () => {
  const av = buildAvatar({ body: 'woman', role: 'captain', c1: '#c03030', c2: '#ffffff' });
  assert.equal(av.human, true);
  for (const slot of ['armR', 'foreR', 'armL', 'foreL', 'hand', 'upLegL', 'legL', 'upLegR', 'legR', 'head', 'spine', 'hips']) {
    assert.ok(av.bones[slot]?.isBone, slot);
  }
  assert.deepEqual(Object.keys(av.act), ['Idle', 'Walk', 'Run', 'Jump', 'Swim', 'Fly']);
  assert.equal(av.act.Jump.timeScale, 0);
  assert.ok(Object.values(av.W).every((w) => !w.visible));
  assert.equal(av.W.shield.parent === av.hand, false, 'the shield hangs on the forearm');
  assert.ok(av.t >= 0 && av.t < 10);
  assert.equal(av.bar.visible, false);
  assert.deepEqual(av.bar.position.toArray(), [0, 1.15, -0.8]);
  assert.ok(av.cape, 'the captain wears a cape');
  assert.equal(av.pw.visible, false);
  // Every mesh is never culled, and every material is in mats.
  av.root.traverse((o) => {
    if (!o.isMesh) return;
    assert.equal(o.frustumCulled, false, o.name);
    assert.ok(av.mats.includes(o.material), o.name);
  });
});

test('materials are the avatar’s own, geometries are shared, the eyes are not dyed', () => {
  const look = { body: 'man', role: 'fighter', c1: '#3050c0', c2: '#f0c040', extra: 'x_horns' };
  const a = buildAvatar(look);
  const b = buildAvatar(look);
  assert.equal(a.mats.filter((m) => b.mats.includes(m)).length, 0);
  const geos = (av) => {
    const out = [];
    av.root.traverse((o) => o.isMesh && out.push(o.geometry));
    return out;
  };
  const other = geos(b);
  assert.ok(geos(a).every((g) => other.includes(g)));
  assert.ok(a.model.getObjectByName('Body').material.dyeUniforms);
  assert.equal(a.model.getObjectByName('Eyes').material.dyeUniforms, undefined);
});

test('a normal player is a handful of draw calls', () => {
  // [look, most draw calls with a weapon in hand]: body, eyes, hip gear,
  // role gear, cape, weapon; the shield role's bracers are one per forearm
  // and the snow dress adds hood and cuffs.
  const looks = [
    [{ role: 'captain' }, 6], [{ role: 'architect' }, 6], [{ role: 'thief' }, 6], [{ role: 'fighter' }, 6],
    [{ role: 'shield' }, 7], [{ role: 'thief', finish: 'snow' }, 9],
  ];
  for (const [look, most] of looks) {
    const av = buildAvatar({ body: 'man', c1: '#c03030', c2: '#ffffff', ...look });
    av.W.knives.visible = true;
    let calls = 0;
    av.root.traverseVisible((o) => { if (o.isMesh) calls++; });
    assert.ok(calls <= most, `${JSON.stringify(look)}: ${calls}`);
  }
});

test('with no model loaded the block figure stands in', () => {
  const saved = { ...characterStore };
  try {
    characterStore.man = characterStore.woman = null;
    const av = buildAvatar({ body: 'man' });
    assert.equal(av.human, false);
    assert.ok(av.fig && av.root.children.includes(av.fig.root));
  } finally {
    Object.assign(characterStore, saved);
  }
});

test('a piece two sources give is made once', () => {
  const tris = (look) => {
    const av = buildAvatar({ body: 'man', ...look });
    // Vertices of the gear that rides the left forearm.
    let n = 0;
    av.model.traverse((o) => {
      if (!o.isSkinnedMesh || !o.name.startsWith('gear-')) return;
      const bi = o.skeleton.bones.indexOf(av.bones.foreL);
      const idx = o.geometry.getAttribute('skinIndex');
      for (let i = 0; i < idx.count; i++) if (idx.getX(i) === bi) n++;
    });
    return n;
  };
  assert.equal(tris({ armor: 'a_diver', finish: 'swim' }), tris({ armor: 'a_diver' }));
});

test('disposing frees the avatar’s own materials and leaves shared geometry', () => {
  const av = buildAvatar({ body: 'man', extra: 'x_cape', role: 'captain' });
  const twin = buildAvatar({ body: 'man', extra: 'x_cape', role: 'captain' });
  const parent = new Group();
  parent.add(av.root);
  let freed = 0;
  const mats = [...av.mats];
  for (const m of mats) m.addEventListener('dispose', () => freed++);
  let geoFreed = 0;
  av.root.traverse((o) => o.isMesh && o.geometry.addEventListener('dispose', () => geoFreed++));
  disposeAvatar(av);
  assert.equal(av.root.parent, null);
  assert.equal(freed, mats.length);
  assert.equal(geoFreed, 0);
  assert.ok(twin.mats.every((m) => !mats.includes(m)));
});

test('the last wearer of a look frees its gear and weapons on the GPU, every avatar its bone textures', () => {
  // Colours no other avatar of this file wears, so nothing else holds them.
  const wskins = Object.fromEntries(weaponIds.map((id) => [id, '#13579b']));
  const look = { body: 'woman', extra: 'x_horns', role: 'fighter', c1: '#20a060', c2: '#2468ac', wskins };
  const a = buildAvatar(look);
  const b = buildAvatar(look);
  const worn = (av) => {
    const out = [];
    av.root.traverse((o) => o.name.startsWith('gear-') && out.push(o.geometry));
    for (const w of Object.values(av.W)) w.traverse((o) => o.isMesh && out.push(o.geometry));
    return out;
  };
  const gear = worn(a);
  const bones = [];
  a.root.traverse((o) => {
    // The renderer makes a skeleton's bone texture when it first draws it.
    if (o.isSkinnedMesh && !bones.includes(o.skeleton)) bones.push(o.skeleton.computeBoneTexture());
  });
  assert.ok(gear.length > Object.keys(a.W).length && bones.length > 0);
  const textures = bones.map((s) => s.boneTexture);
  let gearFreed = 0;
  let texturesFreed = 0;
  for (const g of gear) g.addEventListener('dispose', () => gearFreed++);
  for (const t of textures) t.addEventListener('dispose', () => texturesFreed++);
  disposeAvatar(a);
  assert.deepEqual([gearFreed, texturesFreed], [0, textures.length], 'the twin still wears the gear');
  disposeAvatar(b);
  assert.equal(gearFreed, gear.length);
  // The cache keeps the geometry itself: the next wearer only uploads it.
  const c = buildAvatar(look);
  assert.deepEqual(worn(c), gear);
  disposeAvatar(c);
});
