import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Group, Mesh } from 'three';
import { advanceAnims, fallAnim, growAnim, riseAnim } from './meshAnimations.js';

const run = (anims, seconds, dt = 1 / 60) => {
  for (let t = 0; t < seconds - 1e-9; t += dt) advanceAnims(anims, dt);
};

test('a built piece grows from 5 % to full scale in 0.25 s', () => {
  const m = new Mesh();
  m.scale.set(4, 2, 1);
  const anims = [growAnim(m, m.scale)];
  advanceAnims(anims, 0);
  assert.ok(Math.abs(m.scale.x - 0.2) < 1e-12);
  run(anims, 0.25);
  assert.deepEqual(m.scale.toArray(), [4, 2, 1]);
  assert.equal(anims.length, 0);
});

test('a regrown piece becomes solid only when its 1.2 s rise ends', () => {
  const m = new Mesh();
  m.rotation.set(0.3, 0, 0.2);
  const chunk = { alive: false };
  const anims = [riseAnim(m, chunk, 5)];
  run(anims, 1.15);
  assert.equal(chunk.alive, false);
  assert.ok(m.position.y < 5 && m.position.y > 5 - 14);
  assert.equal(m.rotation.x, 0);
  run(anims, 0.1);
  assert.equal(chunk.alive, true);
  assert.equal(m.position.y, 5);
  assert.equal(anims.length, 0);
});

test('a falling piece is taken out, or only hidden, after 2.6 s', async (t) => {
  for (const end of ['kill', 'hide']) {
    await t.test(end, () => {
      const scene = new Group();
      const m = new Mesh();
      scene.add(m);
      const anims = [fallAnim(m, 0.4, -0.3, end)];
      run(anims, 2.5);
      assert.ok(m.position.y < -60, 'falls under 22 m/s²');
      assert.ok(m.rotation.x > 0.9 && m.rotation.z < -0.7);
      assert.equal(anims.length, 1);
      run(anims, 0.2);
      assert.equal(anims.length, 0);
      assert.equal(m.parent === scene, end === 'hide');
      assert.equal(m.visible, end === 'kill');
    });
  }
});
