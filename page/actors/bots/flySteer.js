import { clamp } from '../../base/math.js';
import { steerLimits } from './steerLimits.js';
import { faceDir, followed } from './heading.js';

const F = steerLimits.fly;

const _d = { x: 0, y: 0, z: 0 };

// The detour's direction from the unit heading in _d, written back into it:
// straight up with a little way on, or round to the bot's side. With nothing ahead any more a
// climb keeps rising and a sidestep curves back toward the heading.
function detour(bot, blocked) {
  const d = _d;
  const hx = d.x;
  const hz = d.z;
  if (bot.dev === 0) {
    if (blocked) {
      d.x = F.climbFlat * hx;
      d.y = 1;
      d.z = F.climbFlat * hz;
    } else d.y = Math.max(d.y, F.climbKeep);
    return;
  }
  // A quarter turn toward `side`, the way a walking detour turns.
  const sx = -hz * bot.dev;
  const sz = hx * bot.dev;
  if (blocked) {
    d.x = sx;
    d.y = F.sideUp;
    d.z = sz;
  } else {
    d.x = F.sideAhead * hx + F.sideAcross * sx;
    d.z = F.sideAhead * hz + F.sideAcross * sz;
  }
}

// Whether nothing solid stands over (x, z) between heights y0 and y1, in
// steps finer than the thinnest built plate (a sight line samples too
// sparsely to see one).
function clearUp(w, x, y0, z, y1) {
  for (let y = y0 + F.upStep; y < y1; y += F.upStep) if (w.solidAt(x, y, z) !== null) return false;
  return true;
}

// Holds the world's cruise height on a long way: the vertical part eases
// toward it and the horizontal part shrinks to keep the direction unit.
function cruise(bot, cruiseY) {
  const a = bot.a;
  const d = _d;
  const h = Math.sqrt(d.x * d.x + d.z * d.z);
  if (h < 1e-9) return;
  const want = cruiseY(a.pos.x + (d.x / h) * F.cruiseAhead, a.pos.z + (d.z / h) * F.cruiseAhead) + F.cruiseTier * (a.seat % 3);
  d.y = clamp((want - a.pos.y) / F.cruiseEase, -F.cruiseMax, F.cruiseMax);
  const k = Math.sqrt(1 - d.y * d.y) / h;
  d.x *= k;
  d.z *= k;
}

// Swimming and flying toward target t, in three dimensions: around what is
// ahead by a climb or a sidestep, at the world's cruise height on a long way,
// never under its lowest flying height.
export function flySteer(bot, t) {
  const a = bot.a;
  const m = a.m;
  const w = m.world;
  const cmd = a.cmd;
  const pos = a.pos;
  const ty = t.y + (a.mech ? F.mechLift : 0);
  const dx = t.x - pos.x;
  const dy = ty - pos.y;
  const dz = t.z - pos.z;
  const dist = Math.sqrt(dx * dx + dy * dy + dz * dz);
  const near = followed(bot) !== null ? F.nearActor + a.rad3 : F.near;
  faceDir(cmd, dx, dz);
  // Water and air have no brakes: a flier that stops wanting at its point
  // drifts a metre past it and would set off back at once, swinging
  // through the point for good. Having arrived, it sets off again only
  // once it has drifted clearly away.
  if (dist <= near || (bot.flyAt && dist <= near + F.nearSlack)) {
    bot.flyAt = true;
    return;
  }
  bot.flyAt = false;
  const d = _d;
  d.x = dx / dist;
  d.y = dy / dist;
  d.z = dz / dist;
  const cy = pos.y + a.rad3;
  // What lies beyond the target is no obstacle: a target on the ground
  // would otherwise turn every descent to it into a climb.
  const reach = Math.min(a.rad3 + F.probe, dist);
  const px = pos.x + d.x * reach;
  const pz = pos.z + d.z * reach;
  // A wall thinner than the look ahead stands between the body and the
  // first look once the body is close: a second look just ahead sees it.
  const close = Math.min(a.rad3 + F.probeNear, dist);
  // Both looks start at the sphere's centre, so an edge that meets its
  // lower half (a tower's rim the body is pressed down against, say) is
  // missed: a third looks level ahead just over the body's lowest point.
  const flat = Math.sqrt(d.x * d.x + d.z * d.z);
  const blocked = w.solidAt(px, cy + d.y * reach, pz) !== null
    || w.solidAt(pos.x + d.x * close, cy + d.y * close, pos.z + d.z * close) !== null
    || (flat > F.lowFlat && w.solidAt(pos.x + (d.x / flat) * close, pos.y + F.lowUp, pos.z + (d.z / flat) * close) !== null);
  // A climb needs the body's own way up clear, not just the point it climbs
  // over: under a thin plate (an architect's bridge, say) that point reads
  // free, and the body would climb into the plate for good.
  if (blocked && !(bot.devT > 0)) {
    const upY = cy + a.rad3 + F.probe;
    const up = w.solidAt(px, upY, pz) === null && clearUp(w, pos.x, cy, pos.z, upY);
    bot.dev = up ? 0 : bot.side;
    bot.devT = F.detour;
  }
  if (bot.devT > 0) detour(bot, blocked);
  else if (w.cruiseY && Math.sqrt(dx * dx + dz * dz) > F.cruiseFar) cruise(bot, w.cruiseY);
  if (w.minFlyY !== undefined && pos.y < w.minFlyY) d.y = 1;
  bot.mvx = d.x;
  bot.mvy = d.y;
  bot.mvz = d.z;
  bot.want = true;
  faceDir(cmd, bot.mvx, bot.mvz);
  cmd.pitch = 0;
  const swimmer = a.mode === 'swim' && !a.mech;
  cmd.sprint = dist > F.sprintFar && (!swimmer || a.oxy > F.sprintOxy);
}
