import { dist3 } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { matchRules } from '../../match/tables/matchRules.js';

const lowLife = 0.3; // life share below which a carrier hands its Artifact on
const closeFoe = 7; // m: a foe this near makes it urgent
const healthy = 0.6; // life share a teammate needs to take it
const passPause = 5; // s between tries, whether or not anyone took it

// A carrier of its own Artifact that is about to be struck out hands it to
// the healthiest teammate in reach.
export function passOn(bot, d) {
  const a = bot.a;
  const m = a.m;
  if (m.gems[a.team].holder !== a || !(a.life < lowLife * a.maxLife) || !(d <= closeFoe)) return;
  // A frozen body does nothing, a hand-over included.
  if (bot.passT > tickSlack || a.has('frozen')) return;
  bot.passT = passPause;
  const list = m.teams[a.team];
  let best = null;
  for (let i = 0; i < list.length; i++) {
    const b = list[i];
    if (b === a || !b.alive || !(b.life > healthy * b.maxLife) || dist3(b.pos, a.pos) > matchRules.passRange) continue;
    if (best === null || b.life > best.life) best = b;
  }
  if (best !== null) m.tryPass(a, best);
}
