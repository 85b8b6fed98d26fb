import { yawX, yawZ } from '../../base/math.js';

const overload = 1.2; // s of two walkers on a crumbling piece before it is left
const clear = 1; // m beyond the piece's bounding circle a flight onto the floor ends

// The piece under a walker is going: shaking after a blow or an overload,
// or carrying two for too long. It runs for the nearest usable linked piece
// (the one reaching closest, by centre distance less its bounding radius),
// to its top centre. The floor reaches everywhere and its centre is no
// place near: onto the floor it runs straight out from the piece's centre
// (its facing, standing on the centre) until clear of the piece.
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
    let ux = a.pos.x - g.x;
    let uz = a.pos.z - g.z;
    const l = Math.sqrt(ux * ux + uz * uz);
    if (l > 1e-6) {
      ux /= l;
      uz /= l;
    } else {
      ux = yawX(a.yaw);
      uz = yawZ(a.yaw);
    }
    p.x = g.x + ux * (g.br + clear);
    p.y = best.top;
    p.z = g.z + uz * (g.br + clear);
  } else {
    p.x = best.x;
    p.y = best.top;
    p.z = best.z;
  }
  bot.intent = 'flee';
  bot.goal = p;
  bot.goalActor = null;
}
