import { tickSlack } from '../../base/tickSlack.js';
import { freeSlot } from './slots.js';

const nearest = 4; // m: nearer power-ups are walked to
const farthest = 48; // m, inside the pull's own reach
const pullPause = 1; // s of skill pause after a pull
const lookAgain = 0.6; // s before looking again when nothing could be pulled

// A thief with its pull ready and a free slot pulls the nearest loose
// power-up it can see; the tick's fighting ends there.
export function thiefPull(bot) {
  const a = bot.a;
  const m = a.m;
  if (a.roleId !== 'thief' || a.cds.q > 0 || bot.skT > tickSlack || !bot.skillOk || !freeSlot(a)) return false;
  const cy = a.chestY;
  const list = m.marbles;
  let best = null;
  let bestD = Infinity;
  for (let i = 0; i < list.length; i++) {
    const mb = list[i];
    if (mb.taken || mb.pull) continue;
    const dx = mb.x - a.pos.x;
    const dy = mb.y - cy;
    const dz = mb.z - a.pos.z;
    const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
    if (d >= nearest && d <= farthest && d < bestD) {
      bestD = d;
      best = mb;
    }
  }
  if (best !== null && m.world.los(a.pos.x, cy, a.pos.z, best.x, best.y, best.z)) {
    const p = bot.aimP;
    p.x = best.x;
    p.y = best.y;
    p.z = best.z;
    a.cmd.aim = p;
    a.cmd.q = true;
    bot.skT = pullPause;
    return true;
  }
  bot.skT = lookAgain;
  return false;
}
