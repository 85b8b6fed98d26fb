import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { AnimationMixer, MeshBasicMaterial } from 'three';
import { clone } from 'three/addons/utils/SkeletonUtils.js';
import { loadFixture } from './avatarFixture.js';
import { characterStore } from './characterStore.js';
import { statueFigure } from './statueFigure.js';

before(loadFixture);

test('a statue is the model held 0.4 s into Idle in one material, casting no shadow', () => {
  const stone = new MeshBasicMaterial({ color: 0x999999 });
  const g = statueFigure('man', stone);
  let meshes = 0;
  g.traverse((o) => {
    if (!o.isMesh) return;
    meshes++;
    assert.equal(o.material, stone);
    assert.equal(o.castShadow, false);
    assert.equal(o.receiveShadow, false);
  });
  assert.equal(meshes, 2);
  const ref = clone(characterStore.man.scene);
  const mixer = new AnimationMixer(ref);
  mixer.clipAction(characterStore.man.clips.Idle).play();
  mixer.update(0.4);
  const leg = 'mixamorigLeftUpLeg';
  assert.ok(g.getObjectByName(leg).quaternion.angleTo(ref.getObjectByName(leg).quaternion) < 1e-6);
  assert.ok(g.getObjectByName(leg).quaternion.angleTo(characterStore.man.scene.getObjectByName(leg).quaternion) > 1e-4);
});

test('with no model a statue is the block figure in that material', () => {
  const saved = { ...characterStore };
  try {
    characterStore.man = characterStore.woman = null;
    const stone = new MeshBasicMaterial();
    const g = statueFigure('woman', stone);
    let meshes = 0;
    g.traverse((o) => {
      if (o.isMesh) {
        meshes++;
        assert.equal(o.material, stone);
      }
    });
    assert.ok(meshes > 3);
  } finally {
    Object.assign(characterStore, saved);
  }
});
