import { tickSlack } from '../../base/tickSlack.js';
import { matchRules } from '../../match/tables/matchRules.js';
import { pacing } from './pacing.js';

const { grabReach } = matchRules;
const reachShare = 0.94; // of the match's own reach, so a grab pressed is a grab in reach
const easyReach = 1.9; // × reach while a regenerated captain is easier to rob
const podHaste = 0.3; // × the delay in a pod craft, which passes by in a moment

// Whether an Artifact of the other team is within grab reach, held by a
// living enemy outside a mech and no longer immune. The bot's own team's
// Artifact is never grabbed back: its holder has to be struck out.
function inReach(a, m) {
  const gems = m.gems;
  for (let i = 0; i < gems.length; i++) {
    const gem = gems[i];
    const h = gem.holder;
    if (gem.team === a.team || gem.immune > 0 || h.team === a.team || !h.alive || h.mech) continue;
    const reach = reachShare * (grabReach * (h.easyT > 0 ? easyReach : 1) + m.reachBonus(a) + m.reachBonus(h));
    const dx = h.pos.x - a.pos.x;
    const dz = h.pos.z - a.pos.z;
    if (Math.sqrt(dx * dx + dz * dz) < reach && Math.abs(h.pos.y - a.pos.y) < reach) return true;
  }
  return false;
}

// A bot in reach waits its difficulty's grab time, longer early in a match,
// then grabs; a miss keeps half the wait for the next try.
export function grabTiming(bot, dt) {
  const a = bot.a;
  const m = a.m;
  if (!inReach(a, m)) {
    bot.grabT = Math.max(0, bot.grabT - 2 * dt);
    return;
  }
  bot.grabT += dt;
  const delay = a.diff.grab * pacing(m).patience * (a.pod ? podHaste : 1);
  if (bot.grabT >= delay - tickSlack) {
    a.cmd.grab = true;
    bot.grabT = delay / 2;
  }
}
