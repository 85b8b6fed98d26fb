import { clamp, yawOf } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { steerLimits } from './steerLimits.js';
import { followed } from './heading.js';
import { chooseSlope, pickLane } from './boardLane.js';

const B = steerLimits.board;

// Speed against the target down the course (+x): push on to one far ahead,
// ease off for one far behind, else ride at its speed. Never brakes near
// the slowest speed, where holding the brake stalls the board.
function throttle(bot, gap, speed) {
  const a = bot.a;
  const cmd = a.cmd;
  if (gap > B.farAhead) {
    cmd.mz = 1;
    cmd.sprint = gap > B.sprintAhead;
  } else if (gap < B.farBehind) {
    if (a.bs > B.brakeAbove) cmd.mz = -1;
  } else if (a.bs < speed - B.band) cmd.mz = 1;
  else if (a.bs > speed + B.band && a.bs > B.brakeAbove) cmd.mz = -1;
}

// Board riding toward target t: speed by the gap along the course, a lane
// picked ahead and a line toward it that dodges what blocks it, and the
// nose pitched toward the height it wants. Writes `cmd` directly.
export function boardSteer(bot, t, dt) {
  const a = bot.a;
  const course = a.m.world.course;
  if (!course) return;
  const cmd = a.cmd;
  const pos = a.pos;
  const g = followed(bot);
  const tz = g !== null ? t.z + g.vel.z * B.lead : t.z;
  const gap = (g !== null ? t.x + g.vel.x * B.lead : t.x) - pos.x;
  throttle(bot, gap, g !== null ? (g.bs ?? B.targetBs) : course.PK.v);
  bot.laneT -= dt;
  if (bot.laneT <= tickSlack) {
    bot.laneT = B.laneEvery;
    pickLane(bot, course, tz);
  }
  const ease = Math.abs(bot.lz - tz) < B.laneNear ? clamp(Math.abs(gap), B.easeMin, B.easeMax) : B.easeFar;
  const line = chooseSlope(bot, course, clamp((bot.lz - pos.z) / ease, -B.slopeMax, B.slopeMax));
  const s = line.s;
  if (line.T <= B.blockTimes[0]) {
    if (a.bs > B.brakeAbove) cmd.mz = -1;
    cmd.sprint = false;
  }
  cmd.down = cmd.sprint;
  cmd.yaw = yawOf(1, s);
  let want;
  if (bot.over) want = pos.y + B.overWant;
  else if (g !== null) want = t.y;
  else {
    const ahead = B.heightAhead * a.bs;
    const ux = 1 / Math.sqrt(1 + s * s);
    want = course.H(pos.x + ux * ahead, pos.z + s * ux * ahead) + B.heightOver + B.heightTier * (a.seat % 3);
  }
  cmd.pitch = clamp((want - pos.y) / B.pitchEase, -B.pitchMax, B.pitchMax) - B.trim;
  bot.want = true;
}
