import { deepFreeze } from '../../base/deepFreeze.js';
import { weaponTable as W } from '../tables/weaponTable.js';
import { awayFrom } from './awayFrom.js';
import { ropeColour, startPull } from './ropePull.js';

// What each weapon does when it goes off: action(match, actor, f, D) with f
// the cool-down factor (1 / cadence for a bot) and D the range factor (2 on
// a dragon). Each sets the attack cool-down it leaves behind. Damage, reach,
// range and cool-downs come from the weapon table; the flight of each shot
// is written here. Shot lives that scale with D are set on the shot.

const knifeShot = deepFreeze({ speed: 42, grav: 6, dmg: W.knives.throwDmg, color: '#d9dee5', life: 0.9, chip: 8 });
const gunShot = deepFreeze({ speed: 130, dmg: W.gun.dmg, color: '#fff2a8', life: W.gun.range / 130, spread: 0.012, chip: 4 });
const arrow = deepFreeze({ speed: 70, grav: 7, dmg: W.bow.dmg, color: '#e8d6a0', size: 0.1, life: 2.2, chip: 14 });
const charge = deepFreeze({
  speed: 22, lift: 5, grav: 20, dmg: W.dynamite.dmg, aoe: W.dynamite.radius, terrain: true,
  color: '#c0261c', size: 0.16, life: 1.5, big: true,
});
// The team colour is set on each pod shot.
export const podShot = deepFreeze({ speed: 210, dmg: 8, life: 0.85, spread: 0.012, size: 0.22, chip: 4 });
export const podCd = 0.17; // s

const boardReach = 1.4; // × melee reach and stun range on a board
const dragonKnives = 4; // × knife reach on a dragon
const stunLine = '#8fd0ff';
const stunRay = 1.1; // m
const ropeRay = 1.2; // m
const ropeShort = 0.6; // m a grapple stops short of what it caught
const ropeGrappleSeconds = 1.8;
const grappleMin = 3; // m, a closer catch is no grapple
const grappleMiss = 0.5; // s before a human may cast again
const botRopeMiss = 0.6; // s before a bot may cast again

const dir = { x: 0, z: 0 };
const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

const onBoard = (a) => (a.mode === 'board' ? boardReach : 1);

// A blow at arm's length; the sound carries whether or not it lands.
function blow(m, a, w, f, push) {
  const t = m.meleeTarget(a, w.reach * onBoard(a));
  m.sfx('swing', a);
  if (t) {
    m.damage(t, w.dmg, a);
    if (push) {
      awayFrom(t, a.pos.x, a.pos.z, dir);
      m.knock(t, dir.x * 5, 2.5, dir.z * 5, 0.25);
    }
  }
  a.cds.atk = w.cd * f;
}

// The lasso drags its catch toward the thrower, upward by how far above
// the thrower stands.
function lasso(m, a, t) {
  m.damage(t, W.rope.dmg, a);
  awayFrom(t, a.pos.x, a.pos.z, dir);
  const dx = a.pos.x - t.pos.x;
  const dy = a.chestY - t.chestY;
  const dz = a.pos.z - t.pos.z;
  const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
  const up = d > 0 ? dy / d : 0;
  m.knock(t, -dir.x * 17, 5 + 8 * up, -dir.z * 17, 0.6);
  m.beam(t, a, ropeColour, 0.4);
}

// A human's rope with nobody to catch pulls its thrower to a ledge.
function grapple(m, a) {
  const r = a.aimDir(ray);
  const hit = m.world.raycast(r.ox, r.oy, r.oz, r.dx, r.dy, r.dz, W.rope.grapple);
  if (hit === null || hit.t <= grappleMin) return false;
  const t = hit.t - ropeShort;
  startPull(m, a, r.ox + r.dx * t, r.oy + r.dy * t, r.oz + r.dz * t, ropeGrappleSeconds);
  return true;
}

export const weaponActions = deepFreeze({
  knives(m, a, f, D) {
    const w = W.knives;
    const reach = w.reach * (a.mode === 'dragon' ? dragonKnives : onBoard(a));
    const t = m.meleeTarget(a, reach);
    if (t) {
      m.damage(t, w.dmg, a);
      m.sfx('swing', a);
      a.cds.atk = w.cd * f;
      return;
    }
    m.shoot(a, knifeShot).life = knifeShot.life * D;
    m.sfx('throw', a);
    a.cds.atk = w.throwCd * f;
  },

  armguards(m, a, f) {
    blow(m, a, W.armguards, f, true);
  },

  punch(m, a, f) {
    blow(m, a, W.punch, f, false);
  },

  stun(m, a, f) {
    const w = W.stun;
    const range = w.range * onBoard(a);
    m.sfx('shot', a);
    const t = m.rayActor(a, range, stunRay);
    if (t) {
      m.damage(t, w.dmg, a);
      t.add('slow', w.slow);
      m.beam(a, t, stunLine, 0.25);
      m.puff(t.pos.x, t.chestY, t.pos.z, stunLine, 6);
    } else {
      const r = a.aimDir(ray);
      m.line(r.ox, r.oy, r.oz, r.ox + r.dx * range, r.oy + r.dy * range, r.oz + r.dz * range, stunLine, 0.15);
    }
    a.cds.atk = w.cd * f;
  },

  gun(m, a, f, D) {
    m.shoot(a, gunShot).life = gunShot.life * D;
    m.sfx('shot', a);
    a.cds.atk = W.gun.cd * f;
  },

  // The bow carries a human's rope too: an arrow in the world pulls its
  // archer there.
  bow(m, a, f, D) {
    const p = m.shoot(a, arrow);
    p.life = arrow.life * D;
    p.rope = a.human && a.weapons.includes('rope');
    m.sfx('bow', a);
    a.cds.atk = W.bow.cd * f;
  },

  dynamite(m, a, f) {
    m.shoot(a, charge);
    m.sfx('throw', a);
    a.cds.atk = W.dynamite.cd * f;
  },

  rope(m, a, f, D) {
    m.sfx('throw', a);
    a.cds.atk = W.rope.cd * f;
    const t = m.rayActor(a, W.rope.range * D, ropeRay);
    if (t) lasso(m, a, t);
    else if (!a.human) a.cds.atk = botRopeMiss;
    else if (!grapple(m, a)) a.cds.atk = grappleMiss;
  },
});
