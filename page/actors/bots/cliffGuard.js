import { steerLimits } from './steerLimits.js';

const C = steerLimits.cliff;

// Outside a planned crossing a walker never steps off a drop it could not
// climb back: looking farther ahead the faster it goes, it stops at an edge
// with no ground below, or ground deeper than the drop, and sheds half its
// speed. It still wants to go on, so the stuck check sees it held.
export function cliffGuard(bot) {
  if (bot.skipEdge) return;
  const a = bot.a;
  const pos = a.pos;
  const vel = a.vel;
  const look = C.ahead + C.perSpeed * Math.sqrt(vel.x * vel.x + vel.z * vel.z);
  const g = a.m.world.groundBelow(pos.x + bot.mvx * look, pos.y + C.up, pos.z + bot.mvz * look);
  if (g !== null && g.y >= pos.y - C.drop) return;
  bot.mvx = 0;
  bot.mvz = 0;
  vel.x *= C.brake;
  vel.z *= C.brake;
}
