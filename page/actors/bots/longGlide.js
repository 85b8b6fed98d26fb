import { tickSlack } from '../../base/tickSlack.js';
import { topAt } from '../../physics/footprint.js';
import { steerLimits } from './steerLimits.js';
import { faceDir, headFor } from './heading.js';
import { glideScore } from './glideReach.js';
import { dropRoute } from './steerState.js';

const LG = steerLimits.longGlide;
const { minIsle } = steerLimits.glide;
const _q = { x: 0, z: 0, inside: false };
const high = 1e9; // asks for the highest ground at a point, whatever its height

// Nothing rises into the glide from (ex, ez) down to n: sampled along the
// line, no other piece's ground stands above the descent toward n's top.
function lineClear(w, n, ex, ez, D) {
  const ux = (n.x - ex) / D;
  const uz = (n.z - ez) / D;
  const end = D - n.r / 2;
  for (let s = LG.start; s <= end; s += LG.step) {
    const g = w.groundBelow(ex + ux * s, high, ez + uz * s);
    if (g !== null && g.c !== n && g.y > n.top + (D - s) / 2 + LG.clear) return false;
  }
  return true;
}

// The farthest island on the route worth gliding to straight from the
// edge of this one, instead of hopping every piece in between.
function plan(bot, cur) {
  const w = bot.a.m.world;
  const path = bot.path;
  bot.lpT = LG.every;
  bot.lpV = bot.pathN;
  bot.lp = null;
  for (let i = Math.min(LG.first, path.length) - 1; i >= LG.last; i--) {
    const n = path[i];
    if (n.type !== 'cyl' || n.r < LG.minR) continue;
    const e = w.closest(cur, n.x, n.z, _q);
    const ex = e.x;
    const ez = e.z;
    if (glideScore(n, ex, topAt(cur, ex, ez), ez, LG.ratio) < LG.minScore) continue;
    const D = Math.sqrt((n.x - ex) * (n.x - ex) + (n.z - ez) * (n.z - ez));
    if (!lineClear(w, n, ex, ez, D)) continue;
    bot.lp = n;
    bot.lpAt.x = ex;
    bot.lpAt.z = ez;
    return;
  }
}

// On a wide cylinder with a route, in a dive world: runs up to the edge
// facing the chosen island and jumps off along the glide line, the route
// dropped. True while the plan steers the tick.
export function longGlide(bot, cur, dt) {
  if (cur.type !== 'cyl' || cur.r < minIsle) {
    bot.lp = null;
    return false;
  }
  bot.lpT -= dt;
  if (bot.lpT <= tickSlack || bot.lpV !== bot.pathN) plan(bot, cur);
  const n = bot.lp;
  if (n === null) return false;
  const a = bot.a;
  const cmd = a.cmd;
  const pos = a.pos;
  const e = bot.lpAt;
  // A plan's edge point is at least the minimum score from n's footprint,
  // so this length is never 0.
  const D = Math.sqrt((n.x - e.x) * (n.x - e.x) + (n.z - e.z) * (n.z - e.z));
  const ux = (n.x - e.x) / D;
  const uz = (n.z - e.z) / D;
  bot.skipEdge = true;
  const de = Math.sqrt((e.x - pos.x) * (e.x - pos.x) + (e.z - pos.z) * (e.z - pos.z));
  if (de <= LG.edge) {
    cmd.jump = true;
    cmd.sprint = true;
    bot.mvx = ux;
    bot.mvz = uz;
    bot.want = true;
    faceDir(cmd, ux, uz);
    bot.glGo = n;
    bot.lp = null;
    dropRoute(bot);
    return true;
  }
  const d = headFor(bot, e.x - ux * LG.behind, e.z - uz * LG.behind);
  cmd.sprint = d > LG.sprintFar;
  faceDir(cmd, bot.mvx, bot.mvz);
  return true;
}
