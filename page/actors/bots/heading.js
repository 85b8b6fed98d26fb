import { yawOf } from '../../base/math.js';
import { steerLimits } from './steerLimits.js';

const { still } = steerLimits.heading;
const W = steerLimits.walk;

// Wants to go toward (x, z): the unit horizontal direction into (mvx, mvz).
// A point the bot already stands on leaves the wish alone. Yields the
// distance, which most callers compare with a stop radius.
export function headFor(bot, x, z) {
  const dx = x - bot.a.pos.x;
  const dz = z - bot.a.pos.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d > still) {
    bot.mvx = dx / d;
    bot.mvz = dz / d;
    bot.want = true;
  }
  return d;
}

// Heads for (x, z) unless it is within `stop` already; yields the distance.
export function headWithin(bot, x, z, stop) {
  const dx = x - bot.a.pos.x;
  const dz = z - bot.a.pos.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d > stop) headFor(bot, x, z);
  return d;
}

// Turns the command's look toward the horizontal direction (dx, dz); no
// direction keeps the look it has.
export function faceDir(cmd, dx, dz) {
  if (dx !== 0 || dz !== 0) cmd.yaw = yawOf(dx, dz);
}

export function facePoint(bot, x, z) {
  faceDir(bot.a.cmd, x - bot.a.pos.x, z - bot.a.pos.z);
}

// The actor the bot follows this tick, or null when it heads for a point.
export const followed = (bot) => (bot.goalActor && bot.goalActor.alive ? bot.goalActor : null);

// How close a walker comes to its target: an enemy to fight, a friend to
// keep beside, or a point to stand on.
export function stopRadius(bot) {
  const g = followed(bot);
  if (!g) return W.stopPoint;
  return g.team === bot.a.team ? W.stopFriend : W.stopEnemy;
}
