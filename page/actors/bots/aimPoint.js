import { tickSlack } from '../../base/tickSlack.js';

const errEvery = 0.45; // s between fresh aim errors
const errBase = 4; // m of error amplitude at the difficulty's scale, plus…
const errPerM = 0.9; // …this per metre of distance
const errUp = 0.6; // share of the error on the vertical axis
const leadFoot = 90; // m/s the lead assumes: distance / this = seconds ahead
const leadPod = 210; // m/s for a pod craft's fast shots
const bowDrop = 8e-4; // m of lift per square metre of distance for an arrow
const throwLift = 0.25; // m of lift per metre for a thrown charge, less…
const throwBase = 1; // …this
const reachFoot = 60; // m beyond which a bot does not aim
const reachPod = 150; // m for a pod craft

// The point a bot aims at, d metres from its foe: where the foe will be,
// plus an error that grows with distance and shrinks with difficulty,
// lifted for arcing weapons. False when the foe is too far to aim at.
export function aimPoint(bot, foe, d, dt) {
  const a = bot.a;
  const err = bot.err;
  bot.errT = bot.errT > 0 ? Math.max(0, bot.errT - dt) : 0;
  if (bot.errT <= tickSlack) {
    const rng = a.m.rng;
    const s = a.diff.aim * (errBase + errPerM * d);
    bot.errT = errEvery;
    err.x = (rng() - 0.5) * s;
    err.y = (rng() - 0.5) * s * errUp;
    err.z = (rng() - 0.5) * s;
  }
  const lead = d / (a.pod ? leadPod : leadFoot);
  const p = bot.aimP;
  p.x = foe.pos.x + foe.vel.x * lead + err.x;
  p.y = foe.chestY + err.y;
  p.z = foe.pos.z + foe.vel.z * lead + err.z;
  const inHand = a.mech ? null : a.weapons[a.wi];
  if (inHand === 'bow') p.y += bowDrop * d * d;
  else if (inHand === 'dynamite') p.y += throwLift * d - throwBase;
  return d <= (a.pod ? reachPod : reachFoot);
}

// How near the foe counts as melee for this body.
export function meleeRange(a, foe) {
  let r;
  if (a.mech) {
    const w = a.mech.w;
    r = w.t === 'melee' ? w.reach : w.t === 'slam' ? 0.8 * w.radius : 0;
  } else r = 2.5 * (a.mode === 'dragon' ? 4 : a.mode === 'board' ? 1.4 : 1);
  return r + foe.rad;
}
