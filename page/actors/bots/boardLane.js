import { clamp } from '../../base/math.js';
import { steerLimits } from './steerLimits.js';

const B = steerLimits.board;

// Picks a free lane down the course ahead, near the target's z; with none
// and room under the ceiling, one 16 m higher that flies over the trouble.
// With no free lane at all it keeps to the target's z and leaves the
// dodging to the blocking test.
export function pickLane(bot, course, tz) {
  const a = bot.a;
  const pos = a.pos;
  const x0 = pos.x + B.laneFrom;
  const x1 = x0 + B.laneSpan * Math.max(a.bs, B.minBs);
  let z = course.freeLane(x0, x1, pos.y, tz);
  bot.over = false;
  if (z === null && pos.y < course.CEIL - B.overBelow) {
    z = course.freeLane(x0, x1, pos.y + B.overLift, tz);
    bot.over = z !== null;
  }
  bot.lz = z ?? tz;
}

// How soon the line of slope s (z per x) down the course runs into
// something: the first test time blocked, or `clear` when none is.
export function blockedAt(bot, course, s) {
  const a = bot.a;
  const pos = a.pos;
  const ux = 1 / Math.sqrt(1 + s * s);
  const uz = s * ux;
  const v = Math.max(a.bs, B.minBs);
  const times = B.blockTimes;
  for (let i = 0; i < times.length; i++) {
    const T = times[i];
    if (course.blocked(pos.x + ux * T * v, pos.y, pos.z + uz * T * v, B.blockR + B.blockRT * T)) return T;
  }
  return B.clear;
}

const _line = { s: 0, T: 0 };

// The slope to ride, into a shared record {s, T} with how soon that line is
// blocked: the one toward the lane, or when that is blocked the offset to
// the bot's side that stays clear longest, the first fully clear one at once.
export function chooseSlope(bot, course, u) {
  let best = u;
  let bestT = blockedAt(bot, course, u);
  if (bestT < B.clear) {
    const offs = B.offsets;
    for (let i = 0; i < offs.length; i++) {
      const s = clamp(u + offs[i] * bot.side, -B.slopeLimit, B.slopeLimit);
      const T = blockedAt(bot, course, s);
      if (T > bestT) {
        best = s;
        bestT = T;
        if (T === B.clear) break;
      }
    }
  }
  _line.s = best;
  _line.T = bestT;
  return _line;
}
