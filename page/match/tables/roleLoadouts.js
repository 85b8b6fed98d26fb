import { deepFreeze } from '../../base/deepFreeze.js';

// What each role carries outside a duel. The first weapon is in hand at the
// start; swapping cycles through the list in this order.
export const roleLoadouts = deepFreeze({
  captain: ['knives'],
  architect: ['knives', 'dynamite', 'rope'],
  thief: ['stun'],
  shield: ['punch'],
  fighter: ['armguards', 'knives'],
});
