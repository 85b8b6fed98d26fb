import { quickDifficulty, quickWorld } from '../../worlds/worldCatalogue.js';

// What each start button asks `launch` (or the duel pick) for, from the
// menu's options. `foe` is drawn once per launch by the caller; `random` is
// the menu's own generator, for the quick match's world and difficulty.
const requests = {
  quick: (opt, foe, random) => ({ mode: 'quick', world: quickWorld(random()), size: 5, diff: quickDifficulty(random()), foe }),
  custom: (opt, foe) => ({
    mode: 'custom', world: opt.world, size: opt.size, diff: opt.diff, powerups: opt.powerups, escalation: opt.escalation, foe,
  }),
  watch: (opt, foe) => ({ ...requests.custom(opt, foe), mode: 'watch' }),
  training: (opt, foe) => ({ mode: 'training', world: opt.trainWorld, size: 5, diff: opt.diff, foe }),
  empty: (opt, foe) => ({ mode: 'empty', world: 'training', diff: 'easy', foe, escalation: false }),
  tutorial: (opt, foe) => ({ mode: 'tutorial', world: 'paint', diff: 'easy', foe, escalation: false }),
  duelgo: (opt, foe) => ({ mode: 'duel', world: opt.duelWorld, diff: opt.diff, foe }),
};

export const isLaunch = (kind) => Object.hasOwn(requests, kind);

export function launchRequest(kind, opt, foe, random = Math.random) {
  return isLaunch(kind) ? requests[kind](opt, foe, random) : null;
}

// Hosting a friend's game takes the custom match's choices, and the duel
// world for a duel.
export const hostRequest = (opt) => ({
  mode: opt.netMode, world: opt.world, duelWorld: opt.duelWorld, size: opt.size, diff: opt.diff,
});
