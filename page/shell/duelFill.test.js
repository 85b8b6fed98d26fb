import { test } from 'node:test';
import assert from 'node:assert/strict';
import { duelFill } from './duelFill.js';

test('a short pick is topped up from the saved weapons, then the six in order, without repeats', () => {
  const cases = [
    [['bow'], ['knives', 'gun', 'rope'], ['bow', 'knives', 'gun']],
    [['gun'], ['knives', 'gun', 'rope'], ['gun', 'knives', 'rope']],
    [[], ['bow'], ['bow', 'knives', 'rope']],
    [['shield', 'bow'], [], ['shield', 'bow', 'knives']],
    [['knives', 'rope', 'bow'], ['gun'], ['knives', 'rope', 'bow']],
    // An old or foreign record with weapons no duel offers.
    [[], ['stun', 'punch', 'gun'], ['gun', 'knives', 'rope']],
    [[], null, ['knives', 'rope', 'dynamite']],
  ];
  for (const [chosen, saved, want] of cases) assert.deepEqual(duelFill(chosen, saved), want);
});
