import { tickSlack } from '../../base/tickSlack.js';

const minSkill = 0.5; // difficulty skill a bot needs to strafe at all
const sideBase = 0.6; // s a strafing side lasts at least, plus up to 1 s
const share = 0.6; // of the wanted direction given to strafing
const probe = 1.4; // m to the side where ground must be
const probeUp = 0.6; // m above the feet the ground search starts
const drop = 1.2; // m lower at most that ground may lie

// A skilled walker in melee circles its foe: the offset to the foe turned
// a quarter toward the strafing side joins the wanted direction, unless the
// ground on that side falls away, which turns it round.
export function strafe(bot, foe, d, inMelee) {
  const a = bot.a;
  const m = a.m;
  if (a.mode !== 'foot' || !inMelee || !(a.diff.skill > minSkill)) return;
  if (bot.strafeT <= tickSlack) {
    bot.strafe = m.rng() < 0.5 ? 1 : -1;
    bot.strafeT = sideBase + m.rng();
  }
  const ox = foe.pos.x - a.pos.x;
  const oz = foe.pos.z - a.pos.z;
  const flat = Math.sqrt(ox * ox + oz * oz);
  // A foe right on top of the bot gives no side to circle toward.
  if (!(flat > 1e-6) || !(d > 1e-6)) return;
  // Turned a quarter: the right of (ox, oz) is (−oz, ox).
  const sx = -oz * bot.strafe;
  const sz = ox * bot.strafe;
  if (a.grounded) {
    const px = a.pos.x + (sx / flat) * probe;
    const pz = a.pos.z + (sz / flat) * probe;
    const g = m.world.groundBelow(px, a.pos.y + probeUp, pz);
    if (g !== null && g.y >= a.pos.y - drop) {
      bot.mvx += (share * sx) / d;
      bot.mvz += (share * sz) / d;
      return;
    }
  }
  bot.strafe = -bot.strafe;
}
