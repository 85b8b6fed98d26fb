import { deepFreeze } from '../../base/deepFreeze.js';

// The duel picker's six tiles. The order is also the fill order when the
// picker runs out of time, and the pool a duel bot draws from (it leaves the
// shield out), so it is part of the seeded draw sequence.
export const duelWeaponChoices = deepFreeze(['knives', 'rope', 'dynamite', 'gun', 'bow', 'shield']);
