import { clamp } from '../../base/math.js';
import { steerLimits } from './steerLimits.js';
import { facePoint, headWithin } from './heading.js';

const W = steerLimits.walk;
const _q = { x: 0, z: 0, inside: false };

// With no way on, a walker waits at the point of its piece nearest the
// target, facing it. An architect who has waited there long enough builds
// its way across, pitched up or down toward the target's height, and asks
// for a route over the new piece at once.
export function noRoute(bot, cur, t, dt) {
  const a = bot.a;
  const cmd = a.cmd;
  const pos = a.pos;
  bot.noPath += dt;
  const q = a.m.world.closest(cur, t.x, t.z, _q);
  const qx = q.x;
  const qz = q.z;
  const d = headWithin(bot, qx, qz, W.noRouteStop);
  bot.slow = clamp(d / W.noRouteSlow, W.slowMin, 1);
  facePoint(bot, t.x, t.z);
  if (a.roleId !== 'architect' || d > W.noRouteStop || !(bot.noPath > W.bridgeWait) || a.cds.rmb > 0 || a.mech) return;
  cmd.pitch = clamp((t.y - pos.y) / W.bridgePitch, -W.bridgePitchMax, W.bridgePitchMax);
  cmd.rmbP = true;
  bot.pathT = 0;
}
