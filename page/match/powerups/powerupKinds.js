import { dist3 } from '../../base/math.js';
import { powerupTable } from '../tables/powerupTable.js';

// What each kind does once it is used, at strength n (2 by the comeback
// rule, else 1). `target` is the enemy in the crosshair for the kinds that
// need one. The King and Morph may refuse and so are not here.

const upper = (name) => String(name).toUpperCase();
const side = (m, a) => (a.team === m.viewTeam ? 'good' : 'bad');

const wingLift = 7; // m/s upward for a walker who takes off
const lightningShare = 0.2; // of the target's maximum life, × n
const lightningNear = 9; // m around the target where its teammates freeze
const gold = '#ffd24a';
// The Green Blast's charge; `aoe` is set per throw and read at once.
const blastShot = {
  speed: 34, spread: 0, grav: 9, life: 3, dmg: 4, aoe: 5.5, kb: 2.2, color: powerupTable.blast.color, size: 0.3, big: true,
};

// Off the ground at once, so the wings carry from this tick.
function liftOff(a) {
  if (!a.grounded) return;
  a.vel.y = Math.max(a.vel.y, wingLift);
  a.grounded = false;
}

const puffAt = (m, a, colour, count) => m.puff(a.pos.x, a.chestY, a.pos.z, colour, count);

function lightning(m, a, target, n) {
  target.add('blind', 5 * n);
  m.damage(target, lightningShare * target.maxLife * n, a);
  m.flash(target.pos.x, target.chestY, target.pos.z, powerupTable.lightning.color);
  puffAt(m, target, gold, 40);
  m.blind(target, 5 * n);
  for (const b of m.teams[target.team]) {
    if (b === target || !b.alive || b.roleId === 'captain' || dist3(b.pos, target.pos) > lightningNear) continue;
    b.add('frozen', n);
  }
}

function sudden(m, a, target) {
  target.sudden = true;
  target.add('frozen', Infinity);
  puffAt(m, target, powerupTable.sudden.color, 30);
  m.banner('SUDDEN DEATH', `${target.name} is frozen for the rest of the game`, 4);
  m.feed(`${upper(a.name)} uses SUDDEN DEATH on ${upper(target.name)}!`, side(m, a));
  m.sfx('stage');
}

function teamfreeze(m, a, target, n) {
  for (const b of m.enemies(a)) {
    if (!b.alive) continue;
    b.add('frozen', 5 * n);
    puffAt(m, b, powerupTable.teamfreeze.color, 14);
  }
  m.feed(`${upper(a.name)} uses TEAM FREEZE!`, side(m, a));
}

export const powerupKinds = Object.freeze({
  speed: (m, a, target, n) => a.add('speed', 5 * n),
  wings(m, a, target, n) {
    a.add('wings', 10 * n);
    liftOff(a);
  },
  flight(m, a) {
    a.flightAll = true;
    a.add('wings', Infinity);
    liftOff(a);
    m.feed(`${upper(a.name)} has flight for the whole game!`, side(m, a));
  },
  shield(m, a, target, n) {
    a.shieldN = Math.max(a.shieldN, n);
    a.add('bubble', 60);
  },
  jump: (m, a, target, n) => a.add('jump', 15 * n),
  light: (m, a, target, n) => a.add('light', 40 * n),
  invis: (m, a, target, n) => a.add('invis', 8 * n),
  toxin: (m, a, target, n) => target.add('slow', 6 * n),
  freeze(m, a, target, n) {
    target.add('frozen', 3 * n);
    puffAt(m, target, powerupTable.freeze.color, 14);
  },
  lightning,
  blast(m, a, target, n) {
    blastShot.aoe = n === 2 ? 7.7 : 5.5;
    m.shoot(a, blastShot);
  },
  sudden,
  teamfreeze,
  god(m, a, target, n) {
    m.god = { by: a, t: 8 * n, n: 0 };
    m.feed(`${upper(a.name)} uses PLAY GOD!`, side(m, a));
    m.sfx('stage');
  },
});
