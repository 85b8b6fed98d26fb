import { deepFreeze } from '../../base/deepFreeze.js';
import { atan2 } from '../../base/detMath.js';
import { yawOf } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { aimPoint, meleeRange } from './aimPoint.js';
import { usePowerups } from './botPowerups.js';
import { useSkills } from './botSkills.js';
import { grabTiming } from './grabTiming.js';
import { passOn } from './passing.js';
import { see } from './sight.js';
import { strafe } from './strafe.js';
import { thiefPull } from './thiefPull.js';
import { useWeapon } from './weaponChoice.js';

const wallTools = deepFreeze(['dynamite', 'knives', 'gun']); // what breaks a built wall, in that order
const wallGuard = 6; // m: a foe this near is fought even while breaking a wall
const meleeSlack = 0.4; // m beyond melee range that still counts as melee
const engageReact = 0.1; // s, at most, of the pause before attacking again after a break
const faceRange = 22; // m within which a walker turns to its foe
const mechRange = 70; // m for a mech weapon without a range

function chestDist(a, e) {
  const dx = e.pos.x - a.pos.x;
  const dy = e.chestY - a.chestY;
  const dz = e.pos.z - a.pos.z;
  return Math.sqrt(dx * dx + dy * dy + dz * dz);
}

// Keeps attacking a wall an architect raised in the way, with the first
// tool of the loadout that breaks it. True when that is all this tick.
function breakWall(bot, dt, fd) {
  if (!(bot.breakWall > tickSlack)) return false;
  bot.breakWall = Math.max(0, bot.breakWall - dt);
  const a = bot.a;
  a.cmd.atk = true;
  for (let i = 0; i < a.weapons.length; i++) {
    if (!wallTools.includes(a.weapons[i])) continue;
    if (i !== a.wi) a.cmd.swap = true;
    break;
  }
  return !(fd <= wallGuard);
}

function mechAttack(a, w, d, inMelee, seen) {
  if (w.t === 'melee' || w.t === 'slam') a.cmd.atk = inMelee;
  else a.cmd.atk = seen && d <= (w.range ?? mechRange);
}

// Two bots that come into range of each other on the same tick would
// strike on the same ticks from then on, and the first in the actor list
// would always land first (and, in an even duel, win). So attacking again
// after a break waits a moment of a fresh draw: which side strikes first
// is chance.
function engage(bot, cmd) {
  if (!cmd.atk) {
    bot.engaged = false;
    return;
  }
  if (bot.engaged) return;
  bot.engaged = true;
  bot.react = engageReact * bot.a.m.rng();
  if (bot.react > tickSlack) cmd.atk = false;
}

// One tick of fighting, in its fixed order: grab timing, wall breaking, the
// thief's pull, then against a living foe: aim, face, and after the
// reaction delay attack, strafe, skills, power-ups and passing.
export function fight(bot, dt) {
  const a = bot.a;
  const cmd = a.cmd;
  grabTiming(bot, dt);
  const foe = bot.foe !== null && bot.foe.alive ? bot.foe : null;
  const d = foe !== null ? chestDist(a, foe) : Infinity;
  if (breakWall(bot, dt, d) || thiefPull(bot) || foe === null) return;
  bot.react = Math.max(0, bot.react - dt);
  if (!aimPoint(bot, foe, d, dt)) return;
  const waiting = bot.react > tickSlack;
  if (a.pod) {
    cmd.aim = bot.aimP;
    if (!waiting && see(bot, foe)) cmd.atk = true;
    return;
  }
  const inMelee = d < meleeRange(a, foe) + meleeSlack;
  const dx = foe.pos.x - a.pos.x;
  const dz = foe.pos.z - a.pos.z;
  const flat = Math.sqrt(dx * dx + dz * dz);
  if (a.mode === 'foot' && (inMelee || d <= faceRange) && flat > 1e-6) cmd.yaw = yawOf(dx, dz);
  cmd.aim = bot.aimP;
  // Walkers, swimmers and mechs look at the chest; boards and mounts keep
  // the pitch their steering gave them.
  if (a.mode !== 'board' && a.mode !== 'dragon') cmd.pitch = atan2(foe.chestY - a.chestY, flat);
  if (waiting) return;
  const seen = see(bot, foe);
  if (a.mech) mechAttack(a, a.mech.w, d, inMelee, seen);
  else useWeapon(bot, foe, d, inMelee, seen);
  engage(bot, cmd);
  strafe(bot, foe, d, inMelee);
  useSkills(bot, foe, d);
  usePowerups(bot, foe, d);
  passOn(bot, d);
}
