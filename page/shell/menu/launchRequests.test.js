import { test } from 'node:test';
import assert from 'node:assert/strict';
import { registerBuilder } from '../../worlds/builderRegistry.js';
import { hostRequest, launchRequest } from './launchRequests.js';

// Two built worlds out of the grid's thirteen, the rest not built yet.
registerBuilder('city', () => {});
registerBuilder('isles', () => {});

const opt = {
  world: 'white', diff: 'hard', size: 3, powerups: false, escalation: true, duelWorld: 'nest', trainWorld: 'city',
  foe: 'random', netMode: 'versus', join: '',
};
const foe = { id: 'foe' };

test('a quick match is five a side on a built world, hard one time in three', () => {
  const draws = (...list) => () => list.shift();
  // Built worlds in the grid's order: isles, then city.
  const cases = [
    [[0, 0], 'isles', 'medium'],
    [[0.4999, 0.3333], 'isles', 'medium'],
    [[0.5, 0.6666], 'city', 'medium'],
    [[0.999999, 0.6667], 'city', 'hard'],
    [[0.2, 0.999999], 'isles', 'hard'],
  ];
  for (const [list, world, diff] of cases) {
    assert.deepEqual(launchRequest('quick', opt, foe, draws(...list)), { mode: 'quick', world, size: 5, diff, foe }, String(list));
  }
});

test('every other start button asks for its own mode, world and rules', () => {
  const cases = {
    custom: { mode: 'custom', world: 'white', size: 3, diff: 'hard', powerups: false, escalation: true, foe },
    watch: { mode: 'watch', world: 'white', size: 3, diff: 'hard', powerups: false, escalation: true, foe },
    training: { mode: 'training', world: 'city', size: 5, diff: 'hard', foe },
    empty: { mode: 'empty', world: 'training', diff: 'easy', foe, escalation: false },
    tutorial: { mode: 'tutorial', world: 'paint', diff: 'easy', foe, escalation: false },
    duelgo: { mode: 'duel', world: 'nest', diff: 'hard', foe },
  };
  for (const [kind, request] of Object.entries(cases)) assert.deepEqual(launchRequest(kind, opt, foe), request, kind);
  assert.equal(launchRequest('go', opt, foe), null);
  assert.deepEqual(hostRequest(opt), { mode: 'versus', world: 'white', duelWorld: 'nest', size: 3, diff: 'hard' });
});
