import { dist3 } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { steerLimits } from './steerLimits.js';
import { dropRoute } from './steerState.js';

const S = steerLimits.stuck;
const _at = { x: 0, y: 0, z: 0 };

// Nothing can be wrong with a bot that did not try to move, got somewhere,
// is held in place by an effect, or rides a mount that never stops.
function excused(bot, a) {
  _at.x = bot.sx;
  _at.y = bot.sy;
  _at.z = bot.sz;
  return (
    !bot.want ||
    dist3(a.pos, _at) > S.moved ||
    a.has('frozen') ||
    a.has('root') ||
    a.mode === 'board' ||
    a.mode === 'dragon'
  );
}

// Puts a hopelessly stuck bot where the match would regenerate it from
// where it stands. A strike-out point belongs to a body that was out; one
// still on a living body is stale and would send it back there.
function rescue(bot, a) {
  a.outAt = null;
  const p = a.m.respawnPos(a);
  a.pos.x = p.x;
  a.pos.y = p.y + S.lift;
  a.pos.z = p.z;
  a.vel.x = a.vel.y = a.vel.z = 0;
  bot.airT = null;
}

// The stuck check, every tick: each 1.5 s the bot's progress since the last
// sample is judged. A bot that wanted to move and did not flips its side,
// gives up its route and detour and jumps; the sixth time in a row it is
// moved to a respawn point.
export function unstick(bot, dt) {
  bot.stuckT += dt;
  if (bot.stuckT < S.every - tickSlack) return;
  bot.stuckT = 0;
  const a = bot.a;
  const ok = excused(bot, a);
  bot.sx = a.pos.x;
  bot.sy = a.pos.y;
  bot.sz = a.pos.z;
  if (ok) {
    bot.stuckN = 0;
    return;
  }
  bot.stuckN++;
  bot.side = -bot.side;
  dropRoute(bot);
  bot.dev = 0;
  bot.devT = 0;
  if (a.grounded) a.cmd.jump = true;
  if (bot.stuckN < S.rescue) return;
  bot.stuckN = 0;
  rescue(bot, a);
}
