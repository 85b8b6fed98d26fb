import { asin, cos, sin } from '../../base/detMath.js';
import { clamp, yawOf } from '../../base/math.js';
import { steerLimits } from './steerLimits.js';

const D = steerLimits.dragon;

// Something solid on the mount's present course, near or farther on.
function solidAhead(a, w) {
  const cp = cos(a.pitch);
  const hx = -sin(a.yaw) * cp;
  const hy = sin(a.pitch);
  const hz = -cos(a.yaw) * cp;
  const cx = a.pos.x;
  const cy = a.pos.y + a.rad3;
  const cz = a.pos.z;
  return (
    w.solidAt(cx + hx * D.near, cy + hy * D.near, cz + hz * D.near) !== null ||
    w.solidAt(cx + hx * D.far, cy + hy * D.far, cz + hz * D.far) !== null
  );
}

// Riding a dragon or a pod toward target t: turn and pitch toward it,
// swerving up and to the bot's side for a moment when the course ahead
// meets something; speed up on the long way, slow down close by.
export function dragonSteer(bot, t) {
  const a = bot.a;
  const cmd = a.cmd;
  const w = a.m.world;
  if (solidAhead(a, w) && !(bot.devT > 0)) {
    bot.dev = bot.side;
    bot.devT = D.detour;
  }
  const dx = t.x - a.pos.x;
  const dy = t.y - a.pos.y;
  const dz = t.z - a.pos.z;
  const dist = Math.sqrt(dx * dx + dy * dy + dz * dz);
  // A target on the mount's own point gives no way to turn: hold the
  // heading, level.
  let ux = 0;
  let uy = 0;
  let uz = 0;
  if (dist > 1e-9) {
    ux = dx / dist;
    uy = dy / dist;
    uz = dz / dist;
  }
  let ax = ux;
  let ay = uy;
  let az = uz;
  if (bot.devT > 0) {
    // Sideways of the aim, or of the heading when the aim is straight up
    // or down.
    let hx = ux;
    let hz = uz;
    let h = Math.sqrt(hx * hx + hz * hz);
    if (h < 1e-9) {
      hx = -sin(a.yaw);
      hz = -cos(a.yaw);
      h = 1;
    }
    ax += (-hz / h) * bot.dev * D.turn;
    az += (hx / h) * bot.dev * D.turn;
    ay += D.rise;
  }
  const al = Math.sqrt(ax * ax + ay * ay + az * az);
  if (ax !== 0 || az !== 0) cmd.yaw = yawOf(ax, az);
  cmd.pitch = asin(clamp(al > 1e-9 ? ay / al : 0, -D.shareMax, D.shareMax));
  const cp = cos(a.pitch);
  const dot = -sin(a.yaw) * cp * ux + sin(a.pitch) * uy - cos(a.yaw) * cp * uz;
  if (dist > D.pushFar && dot > D.pushDot) cmd.mz = 1;
  else if (dist < D.brakeNear) cmd.mz = -1;
  cmd.sprint = dist > D.sprintFar && dot > D.sprintDot;
  bot.want = true;
}
