import { deepFreeze } from '../../base/deepFreeze.js';
import { dist3 } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { see } from './sight.js';
import { barrierIdle, startBarrier } from './shieldBarrier.js';
import { carriesPowerup, freeSlot } from './slots.js';

// The numbers of the role rules below; distances in m, times in s of the
// threat timer, which starts at 3 on a hit.
const S = deepFreeze({
  pause: 1.2, // s after any skill before the next
  rally: 12, // m from the captain, the captain included
  rallyHurt: 0.7, // life share under which a teammate wants a rally
  rallySelf: 0.5, // life share under which the captain rallies anyway
  mark: 45,
  throwReach: 2.8, // plus the foe's body radius
  chargeNear: 5,
  chargeFar: 11,
  chargeRise: 1.5, // of height between the two
  chargeProbes: [3.5, 7, 10.6, 12.5], // along a charge, where ground must be
  chargeDrop: 2.2, // below the feet that ground may lie
  pickReach: 3.6, // plus the foe's body radius
  potion: 22,
  barrierHurt: 1.5, // threat time above which the hit was recent enough
  barrierNear: 4, // a foe this close strikes through the raising
  demolishNear: 3,
  demolishFar: 17,
  demolishUnder: 0.2, // below the foe's feet
  buildHurt: 2, // threat time above which the hit was recent enough
  buildFar: 12,
  buildWide: 5, // bounding radius a piece needs to hold a wall
});

const ready = (cd) => cd <= 0;

// Whether a charge toward the aim runs over ground all the way.
function chargeLine(a) {
  const w = a.m.world;
  const aim = a.cmd.aim;
  let dx = aim ? aim.x - a.pos.x : 0;
  let dz = aim ? aim.z - a.pos.z : 0;
  const l = Math.sqrt(dx * dx + dz * dz);
  if (!(l > 1e-6)) return false;
  dx /= l;
  dz /= l;
  for (let i = 0; i < S.chargeProbes.length; i++) {
    const s = S.chargeProbes[i];
    const g = w.groundBelow(a.pos.x + dx * s, a.pos.y + 1, a.pos.z + dz * s);
    if (g === null || g.y < a.pos.y - S.chargeDrop) return false;
  }
  return true;
}

// Rally when enough of the team close by is hurt (two in a team of three
// or more) or the captain itself is; else Mark a foe in sight.
function captain(bot, foe, d) {
  const a = bot.a;
  const m = a.m;
  if (ready(a.cds.rmb)) {
    const team = m.teams[a.team];
    let hurt = 0;
    for (let i = 0; i < team.length; i++) {
      const t = team[i];
      if (t.alive && dist3(t.pos, a.pos) <= S.rally && t.life < S.rallyHurt * t.maxLife) hurt++;
    }
    if (hurt >= (team.length > 2 ? 2 : 1) || a.life < S.rallySelf * a.maxLife) {
      a.cmd.rmbP = true;
      return true;
    }
  }
  if (ready(a.cds.q) && d <= S.mark && !foe.has('mark') && see(bot, foe)) {
    a.cmd.q = true;
    return true;
  }
  return false;
}

// Throw a foe in reach; else Charge one at middle distance and level, and
// on foot only from the ground along a line that does not fall away.
function fighter(bot, foe, d) {
  const a = bot.a;
  if (ready(a.cds.q) && d <= S.throwReach + foe.rad) {
    a.cmd.q = true;
    return true;
  }
  const walking = a.mode === 'foot' && !a.mech;
  if (ready(a.cds.rmb) && d >= S.chargeNear && d <= S.chargeFar && Math.abs(foe.pos.y - a.pos.y) <= S.chargeRise
    && (!walking || (a.grounded && chargeLine(a)))) {
    a.cmd.rmbP = true;
    return true;
  }
  return false;
}

function thief(bot, foe, d) {
  const a = bot.a;
  if (ready(a.cds.rmb) && d <= S.pickReach + foe.rad && carriesPowerup(foe) && freeSlot(a)) {
    a.cmd.rmbP = true;
    return true;
  }
  return false;
}

// A potion for a hurt teammate; else the barrier against a recent hit.
function shield(bot, foe, d) {
  const a = bot.a;
  if (ready(a.cds.q) && a.m.healTarget(a, S.potion)) {
    a.cmd.q = true;
    return true;
  }
  if (bot.threatT > S.barrierHurt && d > S.barrierNear && barrierIdle(bot)) {
    startBarrier(bot);
    return true;
  }
  return false;
}

// Demolish breakable ground under a foe (not the architect's own); else,
// hurt from afar, raise cover on ground wide enough to hold it.
function architect(bot, foe, d) {
  const a = bot.a;
  const w = a.m.world;
  const under = foe.ground;
  if (ready(a.cds.q) && d >= S.demolishNear && d <= S.demolishFar && foe.grounded && under && under !== a.ground
    && (under.crumble || under.destructible) && see(bot, foe)) {
    const p = bot.aimP;
    p.x = foe.pos.x;
    p.y = foe.pos.y - S.demolishUnder;
    p.z = foe.pos.z;
    a.cmd.aim = p;
    a.cmd.q = true;
    return true;
  }
  const g = a.ground;
  if (ready(a.cds.rmb) && bot.threatT > S.buildHurt && d > S.buildFar && a.grounded && a.mode === 'foot' && !a.mech && g
    && (g === w.floor || (g.br > S.buildWide && g.kind !== 'bridge'))) {
    a.cmd.rmbP = true;
    return true;
  }
  return false;
}

// Role → the rule that presses its skill key; true when one was pressed.
const byRole = deepFreeze({ captain, fighter, thief, shield, architect });

// Skills are allowed per decision at the difficulty's rate and spaced out.
export function useSkills(bot, foe, d) {
  if (!bot.skillOk || bot.skT > tickSlack) return;
  const id = bot.a.roleId;
  const rule = Object.hasOwn(byRole, id) ? byRole[id] : null;
  if (rule !== null && rule(bot, foe, d)) bot.skT = S.pause;
}
