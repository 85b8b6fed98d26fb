import { dist3 } from '../../base/math.js';

const invisSeen = 4; // m within which an invisible enemy can be picked out
const holderPull = 14; // m nearer a carrier of either Artifact counts
const threatPull = 8; // m nearer the last enemy to hurt the bot counts
const frozenPull = 4; // m nearer a frozen enemy counts
const farthest = 70; // m of score beyond which nobody is worth it

// The enemy to fight: the nearest, with carriers, the current threat and
// frozen enemies counted nearer. A new choice starts the reaction delay.
export function pickFoe(bot) {
  const a = bot.a;
  const m = a.m;
  const g0 = m.gems[0];
  const g1 = m.gems[1];
  const list = m.enemies(a);
  let best = null;
  let bestS = farthest;
  for (let i = 0; i < list.length; i++) {
    const e = list[i];
    if (!e.alive) continue;
    const d = dist3(e.pos, a.pos);
    if (d > invisSeen && e.has('invis')) continue;
    let s = d;
    if (g0.holder === e || g1.holder === e) s -= holderPull;
    if (e === bot.threat) s -= threatPull;
    if (e.has('frozen')) s -= frozenPull;
    if (s < bestS) {
      bestS = s;
      best = e;
    }
  }
  if (best !== bot.foe) {
    bot.lastFoe = bot.foe;
    bot.foe = best;
    bot.react = a.diff.react;
  }
  return best;
}
