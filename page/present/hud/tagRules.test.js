import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tagLines, tagShown } from './tagRules.js';

const actor = (team, fxs = {}, more = {}) => ({
  name: 'Cy', team, tagT: 0, life: 50, maxLife: 100, mech: null, hull: 0, has: (n) => fxs[n] > 0, ...more,
});

test('who wears a tag, seen from team 0', () => {
  const cases = [
    ['a teammate far off', actor(0), 150, true],
    ['an enemy within 30 m', actor(1), 30, true],
    ['an enemy beyond 30 m', actor(1), 31, false],
    ['a marked enemy through walls', actor(1, { mark: 3 }), 150, true],
    ['a recently hit enemy', actor(1, {}, { tagT: 0.5 }), 100, true],
    ['nobody beyond 160 m', actor(1, { mark: 3 }), 161, false],
    ['a teammate beyond 160 m', actor(0), 161, false],
    ['an invisible enemy, even marked and close', actor(1, { invis: 2, mark: 3 }), 5, false],
    ['an invisible teammate', actor(0, { invis: 2 }), 5, true],
  ];
  for (const [name, a, d, shown] of cases) assert.equal(tagShown(a, 0, d), shown, name);
});

test('what the tag says: the name, a diamond when marked, the team and damage after a hit', () => {
  assert.deepEqual(tagLines(actor(1), 'Reds'), ['Cy', '']);
  assert.deepEqual(tagLines(actor(1, { mark: 2 }), 'Reds'), ['Cy ◆', '']);
  assert.deepEqual(tagLines(actor(1, {}, { tagT: 1 }), 'Reds'), ['Cy | Reds', 'Life: -50%']);
  assert.deepEqual(tagLines(actor(1, {}, { tagT: 1, mech: { hull: 400 }, hull: 100 }), 'Reds'), ['Cy | Reds', 'Hull: -75%']);
});
