import { steerLimits } from './steerLimits.js';
import { airSteer } from './airSteer.js';
import { cliffGuard } from './cliffGuard.js';
import { glide, landed } from './glide.js';
import { faceDir, facePoint, followed, headFor, headWithin, stopRadius } from './heading.js';
import { obstacleProbe } from './obstacleProbe.js';
import { followRoute } from './routeFollow.js';

const W = steerLimits.walk;
const { leapFallen } = steerLimits.glide;
const _q = { x: 0, z: 0, inside: false };
const _on = { x: 0, z: 0, inside: false };
const _below = { y: 0, c: null };

// The node to route to: the piece a followed actor stands on (or last
// stood on), unless it is gone or the actor is well above it; else the
// node nearest the target point. A point on the very piece the bot stands
// on is on its node even when that piece fails the routes' test (it
// shakes, say): the nearest node the routes would use lies behind, and a
// bot sent back to it would walk on again and be sent back for ever.
function goalNode(bot, t) {
  const g = followed(bot);
  const w = bot.a.m.world;
  if (g !== null) {
    const n = g.ground ?? g.lastGround;
    if (n && (n.floor || (n.walk && n.alive)) && (g.grounded || g.pos.y <= n.top + W.goalAloft)) return n;
  } else {
    const own = bot.a.ground;
    if (bot.a.grounded && own && own.alive && !own.floor && !own.field && w.closest(own, t.x, t.z, _on).inside
      && Math.abs(t.y - w.topAt(own, t.x, t.z)) < W.goalAloft) return own;
  }
  return w.nearestNode(t.x, t.y, t.z, W.goalNodeR);
}

// Standing on a piece no route uses (a built wall's top, the terrain): the
// node to carry on from. Heads off toward the nearest node when that lies
// elsewhere and yields null; yields the node when the bot is already over
// it, so the route goes on from there and the drop onto it is no cliff;
// with no node near, the piece itself.
function offNavigation(bot) {
  const a = bot.a;
  const pos = a.pos;
  const w = a.m.world;
  // A low perch (a built wall's top) over a piece the routes use: go on
  // from that piece and step down where the route leads. The nearest
  // piece may be the one the wall was built against, and walking back
  // onto it from the wall's far side sent the bot into the wall again,
  // onto its top, and back, for good.
  const under = w.groundBelow(pos.x, pos.y - W.perchLook, pos.z, _below);
  if (under !== null && under.c !== a.ground && pos.y - under.y <= W.perchDrop && (under.c.floor || (under.c.walk && under.c.alive))) {
    bot.skipEdge = true;
    return under.c;
  }
  const n = w.nearestNode(pos.x, pos.y, pos.z, W.standNodeR);
  if (n === null) return a.ground;
  const q = w.closest(n, pos.x, pos.z, _q);
  if (q.inside) {
    bot.skipEdge = true;
    return n;
  }
  headFor(bot, q.x, q.z);
  return null;
}

function finish(bot) {
  const cmd = bot.a.cmd;
  faceDir(cmd, bot.mvx, bot.mvz);
  const intent = bot.intent;
  cmd.sprint = (bot.hurry || (intent !== 'hold' && intent !== 'escort')) && bot.slow === 1;
  bot.mvx *= bot.slow;
  bot.mvz *= bot.slow;
}

// Walking toward target point t, one tick: in the air it steers to land
// well; on the ground it follows a route piece by piece, then looks out
// for obstacles and cliffs before it commits to the wanted direction.
export function walkSteer(bot, t, dt) {
  const a = bot.a;
  const w = a.m.world;
  bot.slow = 1;
  bot.skipEdge = false;
  // A leap, a charge or a rope pull carries the body by itself.
  if (a.airLock > 0 || a.dash || a.grapple) return;
  if (w.dive && !a.grounded && !a.mech) {
    if (bot.airT !== null && a.pos.y < bot.airT.y - leapFallen) bot.airT = null;
    if (bot.airT === null && glide(bot, t, dt)) return;
  }
  if (!a.grounded) {
    airSteer(bot, t);
    return;
  }
  landed(bot);
  let cur = a.ground;
  if (!cur.floor && !cur.walk) {
    cur = offNavigation(bot);
    if (cur === null) return;
  }
  const goalN = goalNode(bot, t);
  if (goalN === null || goalN === cur) headWithin(bot, t.x, t.z, stopRadius(bot));
  else followRoute(bot, cur, goalN, t, dt);
  if (!bot.want) {
    const g = followed(bot);
    if (g !== null) facePoint(bot, g.pos.x, g.pos.z);
    return;
  }
  obstacleProbe(bot);
  cliffGuard(bot);
  finish(bot);
}
