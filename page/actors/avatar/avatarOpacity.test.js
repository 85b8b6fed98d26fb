import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { loadFixture } from './avatarFixture.js';
import { buildAvatar } from './buildAvatar.js';
import { setAvatarOpacity } from './avatarOpacity.js';

before(loadFixture);

test('invisibility turns every material see-through and back exactly as it was', () => {
  const av = buildAvatar({ body: 'man', role: 'shield', extra: 'x_wings' });
  const before = av.mats.map((m) => [m.transparent, m.opacity, m.depthWrite]);
  const glass = av.mats.find((m) => m.transparent && m.opacity < 1);
  setAvatarOpacity(av, 0.3);
  assert.ok(av.mats.every((m) => m.transparent && !m.depthWrite));
  assert.equal(av.mats[0].opacity, 0.3);
  assert.ok(Math.abs(glass.opacity - before[av.mats.indexOf(glass)][1] * 0.3) < 1e-12, 'see-through parts fade too');
  setAvatarOpacity(av, 0.04);
  assert.equal(av.mats[0].opacity, 0.04);
  setAvatarOpacity(av, 1);
  assert.deepEqual(av.mats.map((m) => [m.transparent, m.opacity, m.depthWrite]), before);
  // Another avatar is untouched.
  const other = buildAvatar({ body: 'man', role: 'shield' });
  setAvatarOpacity(av, 0.3);
  assert.ok(other.mats.every((m) => m.opacity === 1 || m.transparent));
  assert.equal(other.mats[0].transparent, false);
});

test('a block figure fades whole, its guard disc too, and leaves other figures alone', async () => {
  const { characterStore } = await import('./characterStore.js');
  const { animateAvatar } = await import('./animateAvatar.js');
  const saved = { ...characterStore };
  characterStore.man = characterStore.woman = null;
  try {
    const state = { speed: 0, grounded: true, mode: 'foot', atk: 0, salute: -1, guard: 2, weapon: null, pitch: 0, touch: 0 };
    const ghost = buildAvatar({ body: 'man' });
    const other = buildAvatar({ body: 'man' });
    assert.equal(ghost.human, false);
    setAvatarOpacity(ghost, 0.04);
    animateAvatar(ghost, 1 / 60, state);
    animateAvatar(other, 1 / 60, state);
    assert.ok(Math.abs(ghost.bar.material.opacity - 0.4 * 0.04) < 1e-12);
    assert.equal(other.bar.material.opacity, 0.4);
  } finally {
    Object.assign(characterStore, saved);
  }
});
