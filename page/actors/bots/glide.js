import { tickSlack } from '../../base/tickSlack.js';
import { steerLimits } from './steerLimits.js';
import { faceDir, headFor } from './heading.js';
import { glideScore } from './glideReach.js';

const G = steerLimits.glide;

function target(bot, x, z, top, node, ride) {
  const k = bot.glAt;
  k.x = x;
  k.z = z;
  k.top = top;
  k.node = node;
  k.ride = ride;
  bot.glK = k;
  return true;
}

// A thermal the bot is inside and still well under the top of: ride it up.
function thermalInside(bot, list) {
  const pos = bot.a.pos;
  for (let i = 0; i < list.length; i++) {
    const th = list[i];
    const dx = pos.x - th.x;
    const dz = pos.z - th.z;
    if (Math.sqrt(dx * dx + dz * dz) < G.thermalIn * th.r && pos.y < th.top - G.thermalBelow) {
      return target(bot, th.x, th.z, th.top, null, true);
    }
  }
  return false;
}

// The island to come down on: the long glide's own while it is still in
// reach, else the reachable one nearest the walking target (a poor
// approach costing a little), aimed at on the near side of its middle.
function islandFor(bot, t) {
  const a = bot.a;
  const pos = a.pos;
  const w = a.m.world;
  let best = null;
  const go = bot.glGo;
  if (go !== null && glideScore(go, pos.x, pos.y, pos.z, G.longKeep) >= 0) best = go;
  else {
    const R = Math.min(G.nearMax, G.nearPerHeight * (pos.y - w.killY)) + G.nearPad;
    const list = w.near(pos.x, pos.z, R, 2);
    let bestRank = Infinity;
    for (let i = 0; i < list.length; i++) {
      const n = list[i];
      const s = glideScore(n, pos.x, pos.y, pos.z, G.ratio);
      if (s < 0) continue;
      const dx = n.x - t.x;
      const dz = n.z - t.z;
      const rank = Math.sqrt(dx * dx + dz * dz) + G.rank * s;
      if (rank < bestRank) {
        bestRank = rank;
        best = n;
      }
    }
  }
  if (best === null) return false;
  const dx = pos.x - best.x;
  const dz = pos.z - best.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  // Straight over the middle there is no near side: the middle it is.
  const f = d > 1e-9 ? (G.aim * best.r) / d : 0;
  return target(bot, best.x + dx * f, best.z + dz * f, best.top, best, false);
}

// The nearest thermal it can still reach above the kill plane.
function thermalNear(bot, list) {
  const a = bot.a;
  const pos = a.pos;
  const lim = G.thermalReach * (pos.y - a.m.world.killY - G.thermalFloor);
  let best = null;
  let bestD = Infinity;
  for (let i = 0; i < list.length; i++) {
    const th = list[i];
    const dx = pos.x - th.x;
    const dz = pos.z - th.z;
    const d = Math.sqrt(dx * dx + dz * dz);
    if (d - G.thermalHalf * th.r <= lim && d < bestD) {
      bestD = d;
      best = th;
    }
  }
  return best !== null && target(bot, best.x, best.z, best.top, null, false);
}

function choose(bot, t) {
  const list = bot.a.m.world.thermals ?? null;
  if (list !== null && thermalInside(bot, list)) return true;
  if (islandFor(bot, t)) return true;
  if (list !== null && thermalNear(bot, list)) return true;
  bot.glK = null;
  return false;
}

// 0 glide, 1 free fall, 2 dive: high over a target it falls or dives to it
// rather than drift past.
function glideState(bot, k) {
  if (k.ride) return 0;
  const pos = bot.a.pos;
  const dx = k.x - pos.x;
  const dz = k.z - pos.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  const above = pos.y - k.top;
  if (above > G.diveAbove + d / 2 && d < G.diveNear) return 2;
  if (above > G.fallAbove + d / 2) return 1;
  return 0;
}

// An airborne walker in a dive world flies to an island or a thermal:
// true when gliding took over the tick. A bot only a few metres over
// walkable ground, with nothing chosen yet, just lands.
export function glide(bot, t, dt) {
  const a = bot.a;
  const pos = a.pos;
  const w = a.m.world;
  if (bot.glK === null && bot.glGo === null) {
    const g = w.groundBelow(pos.x, pos.y, pos.z);
    if (g !== null && (g.c.floor || g.c.walk) && pos.y - g.y < G.minHeight) {
      bot.glMode = 0;
      return false;
    }
  }
  bot.glT -= dt;
  const k = bot.glK;
  if (k === null || bot.glT <= tickSlack || (k.node !== null && glideScore(k.node, pos.x, pos.y, pos.z, G.keepRatio) < 0)) {
    bot.glT = G.every;
    if (!choose(bot, t)) {
      bot.glMode = 0;
      return false;
    }
  }
  const to = bot.glK;
  const d = Math.sqrt((to.x - pos.x) * (to.x - pos.x) + (to.z - pos.z) * (to.z - pos.z));
  if (d > G.hold) {
    headFor(bot, to.x, to.z);
    faceDir(a.cmd, bot.mvx, bot.mvz);
  }
  bot.glMode = glideState(bot, to);
  return true;
}

// Back on the ground: no leap, glide or long glide is under way.
export function landed(bot) {
  bot.airT = null;
  bot.glK = null;
  bot.glT = 0;
  bot.glGo = null;
  bot.glMode = 0;
}
