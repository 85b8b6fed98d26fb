import { newCrossing } from '../../physics/crossing.js';

const overload = 1.2; // s of two walkers on a crumbling piece before it is left

const step = newCrossing();

// The piece under a walker is going: shaking after a blow or an overload,
// or carrying two for too long. It runs for the nearest usable linked piece
// (the one reaching closest, by centre distance less its bounding radius),
// to its top centre; onto the floor, to where the step down lands, since
// the floor's centre is no place near.
export function flee(bot) {
  const a = bot.a;
  const w = a.m.world;
  const g = a.ground;
  if (a.mode !== 'foot' || a.mech || !g || g.floor) return;
  if (!((g.shakeT > 0 && g.forced) || (g.crumble && g.twoT > overload))) return;
  const links = w.linksOf(g);
  let best = null;
  let bestS = Infinity;
  for (let i = 0; i < links.length; i++) {
    const n = links[i];
    if (!w.navOk(n)) continue;
    const dx = n.x - a.pos.x;
    const dz = n.z - a.pos.z;
    const s = Math.sqrt(dx * dx + dz * dz) - n.br;
    if (s < bestS) {
      bestS = s;
      best = n;
    }
  }
  if (best === null) return;
  const p = bot.gp;
  if (best.floor) {
    const c = w.portal(g, best, a.pos.x, a.pos.z, step);
    if (c === null) return;
    p.x = c.bx;
    p.y = c.by;
    p.z = c.bz;
  } else {
    p.x = best.x;
    p.y = best.top;
    p.z = best.z;
  }
  bot.intent = 'flee';
  bot.goal = p;
  bot.goalActor = null;
}
