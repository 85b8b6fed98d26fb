import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Group, Mesh } from 'three';
import { World } from './World.js';
import { advanceAnims, dropAnims, fallAnim, growAnim, poseRise, riseSeconds } from './meshAnimations.js';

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

test('the mesh of a rising piece follows the piece\'s own timer, from 14 m down back into its rest pose', () => {
  const world = new World('test');
  const c = world.addBox({ x: 3, z: 4, hx: 2, hz: 3, top: 6, thick: 2, yaw: 0.7, dy: 1 });
  const m = c.mesh;
  const rest = m.rotation.toArray();
  m.rotation.set(0.3, 0, 0.2);
  for (const [left, y] of [[riseSeconds, 5 - 14], [riseSeconds / 2, 5 - 7], [1e-12, 5], [0, 5]]) {
    c.riseT = left;
    poseRise(m, c);
    assert.ok(Math.abs(m.position.y - y) < 1e-9, `${left} s left: y ${m.position.y}`);
    assert.deepEqual(m.rotation.toArray(), rest, 'yaw and ramp tilt back, the spin of the fall gone');
  }
});

test('dropping the animations of one mesh leaves the others running', () => {
  const a = new Mesh();
  const b = new Mesh();
  const anims = [fallAnim(a, 0.4, 0, 'hide'), growAnim(b, b.scale), growAnim(a, a.scale)];
  dropAnims(anims, a);
  assert.deepEqual(anims.map((x) => x.m), [b]);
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
