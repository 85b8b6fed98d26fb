import { cos, sin } from '../../base/detMath.js';
import { isRamp } from '../../physics/Chunk.js';
import { topAt } from '../../physics/footprint.js';
import { steerLimits } from './steerLimits.js';

const P = steerLimits.probe;

// A detour begun within a metre of where the last one began made no
// headway (it turned the body into the wall it was going round): this one
// goes round the other way.
function detour(bot, m) {
  if (bot.devT > 0) return;
  const pos = bot.a.pos;
  const hx = pos.x - bot.devX;
  const hz = pos.z - bot.devZ;
  if (hx * hx + hz * hz < P.headway * P.headway) bot.side = -bot.side;
  bot.devX = pos.x;
  bot.devZ = pos.z;
  bot.dev = bot.side * (P.detourMin + P.detourSpread * m.rng());
  bot.devT = P.detour;
}

const wallAhead = (bot, a) => (a.hitWall !== null && a.hitNx * bot.mvx + a.hitNz * bot.mvz < -P.into ? a.hitWall : null);

// Turns the wanted direction by the running detour, then looks for a solid
// just ahead at knee height: a low one is jumped, a wall an architect
// built is attacked, and anything in the way starts a detour to the bot's
// side. Ramps and bridges are walked up, not taken for walls, unless the
// body is pressed against one (its high side, say). A solid
// topped between the highest step and the first look's height would stop
// the body unseen, so with nothing there it looks again just over a step.
// A wall thinner than the look ahead is not there once the body presses
// against it, so a wall the body touched last tick, facing the way it
// wants to go, counts too. And an underside low enough to meet the head (a
// ramp's high end, a bridge) is walked round: the body cannot pass under it.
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
  const w = m.world;
  const touch = wallAhead(bot, a);
  const c = w.solidAt(px, py, pz) ?? w.solidAt(px, pos.y + P.low, pz) ?? touch;
  if (c === null) {
    if (w.solidAt(px, pos.y + a.hgt - P.head, pz) !== null) detour(bot, m);
    return;
  }
  if ((isRamp(c) || c.kind === 'bridge') && c !== touch) return;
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
  detour(bot, m);
}
