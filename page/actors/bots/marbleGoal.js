import { freeSlot } from './slots.js';

const thiefRadius = 30; // m of power-up search for a thief
const boardRadius = 26; // m on a board
const footRadius = 15; // m otherwise
const climbCost = 2.5; // score per metre of height between chest and power-up
const chaseDetour = 8; // score a chasing bot still turns aside for
const groundProbe = 0.3; // m above a power-up the ground search starts
const groundGap = 2.7; // m of drop under a power-up a walker can still reach
const pursuit = 7; // s of chasing one power-up before giving up on it
const giveUp = 25; // s a given-up power-up is ignored

// Whether a walker can reach a power-up: ground under it, close enough.
// Power-ups do not move on their own, so the answer holds until the
// world's navigation changes; kept as navV × 2 + the answer.
const onFoot = new WeakMap();

function reachable(w, mb) {
  const kept = onFoot.get(mb);
  if (kept !== undefined && Math.floor(kept / 2) === w.navV) return kept % 2 === 1;
  const g = w.groundBelow(mb.x, mb.y + groundProbe, mb.z);
  const ok = g !== null && mb.y - g.y < groundGap;
  onFoot.set(mb, w.navV * 2 + (ok ? 1 : 0));
  return ok;
}

// A power-up on the way becomes the goal when a slot is free and the bot
// is not taking an Artifact home: the nearest by distance and climb, within
// the search radius, one it can get at, and not the one it gave up on.
export function marbleGoal(bot) {
  const a = bot.a;
  const m = a.m;
  const w = m.world;
  const intent = bot.intent;
  if (!freeSlot(a) || intent === 'home' || intent === 'meet' || a.mech || a.mode === 'dragon') {
    bot.marble = null;
    return;
  }
  const radius = a.roleId === 'thief' ? thiefRadius : a.mode === 'board' ? boardRadius : footRadius;
  const walker = a.mode === 'foot';
  const footBound = walker && !a.has('wings');
  const cy = a.chestY;
  const list = m.marbles;
  let best = null;
  let bestS = radius;
  for (let i = 0; i < list.length; i++) {
    const mb = list[i];
    if (mb.taken || (walker && mb.spot?.tier === 2)) continue;
    if (mb === bot.badM && m.time < bot.badT) continue;
    const dx = mb.x - a.pos.x;
    const dz = mb.z - a.pos.z;
    const s = Math.sqrt(dx * dx + dz * dz) + climbCost * Math.abs(mb.y - cy);
    if (!(s < bestS) || (footBound && !reachable(w, mb))) continue;
    bestS = s;
    best = mb;
  }
  if (best === null || (intent === 'chase' && bestS > chaseDetour)) {
    bot.marble = null;
    return;
  }
  if (best !== bot.marble) {
    bot.marble = best;
    bot.mT = m.time;
  } else if (m.time - bot.mT > pursuit) {
    bot.badM = best;
    bot.badT = m.time + giveUp;
    bot.marble = null;
    return;
  }
  bot.goal = best;
  bot.goalActor = null;
}
