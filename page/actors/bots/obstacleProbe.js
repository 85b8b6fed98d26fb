import { cos, sin } from '../../base/detMath.js';
import { isRamp } from '../../physics/Chunk.js';
import { topAt } from '../../physics/footprint.js';
import { steerLimits } from './steerLimits.js';

const P = steerLimits.probe;

// Turns the wanted direction by the running detour, then looks for a solid
// just ahead at knee height: a low one is jumped, a wall an architect
// built is attacked, and anything in the way starts a detour to the bot's
// side. Ramps and bridges are walked up, never taken for walls.
export function obstacleProbe(bot) {
  const a = bot.a;
  const m = a.m;
  const pos = a.pos;
  if (bot.devT > 0) {
    const c = cos(bot.dev);
    const s = sin(bot.dev);
    const x = bot.mvx;
    bot.mvx = x * c - bot.mvz * s;
    bot.mvz = x * s + bot.mvz * c;
    bot.skipEdge = false;
  }
  const reach = a.rad + P.ahead;
  const px = pos.x + bot.mvx * reach;
  const py = pos.y + P.up;
  const pz = pos.z + bot.mvz * reach;
  const c = m.world.solidAt(px, py, pz);
  if (c === null || isRamp(c) || c.kind === 'bridge') return;
  if (c.kind === 'built') {
    const aim = bot.aimP;
    aim.x = pos.x + bot.mvx * P.wallAim;
    aim.y = py;
    aim.z = pos.z + bot.mvz * P.wallAim;
    a.cmd.aim = aim;
    bot.breakWall = P.breakWall;
  } else if (!c.field && !c.floor && topAt(c, px, pz) - pos.y < P.jumpTop) {
    // The terrain and the floor have no top to clear.
    a.cmd.jump = true;
  }
  if (!(bot.devT > 0)) {
    bot.dev = bot.side * (P.detourMin + P.detourSpread * m.rng());
    bot.devT = P.detour;
  }
}
