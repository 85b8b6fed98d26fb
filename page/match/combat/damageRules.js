import { yawX, yawZ } from '../../base/math.js';

const tagTime = 1.8; // s the name tag shows after a hit
const markTaken = 1.2; // × damage taken while marked
const wardTaken = 0.5; // × damage taken while warded
const frontCos = 0.25; // cosine with the facing above which a hit is frontal
const blockedBelow = 0.01; // what a barrier leaves at or below this is no hit
const ejectWings = 3.5; // s of flight for a pilot thrown from a wreck
const ejectLift = 8; // m/s

const upper = (name) => String(name).toUpperCase();

// Hazards and burning come from everywhere at once: no barrier or bubble
// stands in their way.
const throughGuard = (kind) => kind === 'burn' || kind === 'world';

// What of a hit gets past the target's barrier; 0 when it is blocked. A
// hit from no known point, or from the target's own spot, has no side and
// lands in full.
function throughBarrier(m, target, amount, source, fromX, fromZ) {
  const known = Number.isFinite(fromX) && Number.isFinite(fromZ);
  if (!known && !source) return amount;
  const p = target.pos;
  const dx = (known ? fromX : source.pos.x) - p.x;
  const dz = (known ? fromZ : source.pos.z) - p.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  const fx = yawX(target.yaw);
  const fz = yawZ(target.yaw);
  if (!(d > 0) || (dx * fx + dz * fz) / d <= frontCos) return amount;
  const left = amount * (1 - target.barrier);
  m.puff(p.x + 0.8 * fx, target.chestY, p.z + 0.8 * fz, '#4aa8ff', 5);
  // Not a number (a whole barrier against an endless hit) blocks as well.
  if (!(left > blockedBelow)) {
    m.sfx('block', target);
    return 0;
  }
  return left;
}

// The mech takes the hit whole; what the hull cannot hold is lost with
// the wreck and never reaches the pilot.
function hurtHull(m, pilot, amount, source, quiet) {
  const p = pilot.pos;
  pilot.hull -= amount;
  if (!quiet) {
    m.puff(p.x, p.y + pilot.hgt, p.z, '#ff8a2a', 8);
    m.sfx('clang', pilot);
  }
  if (pilot.hull > 0) return;
  const by = source ? ` by ${upper(source.name)}` : '';
  m.feed(`${upper(pilot.name)}'s ${pilot.mech.name} is destroyed${by}!`, source && source.team === m.viewTeam ? 'good' : '');
  m.puff(p.x, pilot.chestY, p.z, '#ff8a2a', 40);
  m.sfx('boom', pilot);
  pilot.setMech(null);
  pilot.add('wings', ejectWings);
  pilot.vel.y = ejectLift;
}

// Taking damage and healing. Installed on the Match's prototype, so `this`
// is the match.
export const damageRules = {
  // Returns what was dealt: 0 when refused or blocked. `fromX`/`fromZ` is
  // where the hit comes from for the barrier, by default the source; the
  // cause name is what the feed shows for a hit with no source.
  damage(target, amount, source, kind, quiet, fromX, fromZ, causeName) {
    if (!target.alive || this.state !== 'play' || !(amount > 0)) return 0;
    if (source && (source === target || source.team === target.team)) return 0;
    if (target.has('mark')) amount *= markTaken;
    if (target.has('ward')) amount *= wardTaken;
    if (target.barrier > 0 && !throughGuard(kind)) {
      amount = throughBarrier(this, target, amount, source, fromX, fromZ);
      if (amount === 0) return 0;
    }
    if (target.shieldN > 0 && source && !throughGuard(kind)) {
      target.shieldN -= 1;
      if (target.shieldN <= 0) target.fxs.bubble = 0;
      this.sfx('block', target);
      this.ring(target.pos.x, target.chestY, target.pos.z, '#9fc4e8', 1.6);
      return 0;
    }
    target.tagT = tagTime;
    if (target.mech) {
      hurtHull(this, target, amount, source, quiet);
      return amount;
    }
    target.life -= amount;
    if (source) {
      target.lastHitBy = source;
      target.brain?.hurt(source);
    }
    if (!quiet) {
      this.puff(target.pos.x, target.chestY, target.pos.z, '#ff4040', 5);
      this.sfx('hit', target);
    }
    this.hurtFlash(target, amount);
    if (target.life <= 0) this.strikeOut(target, source, causeName);
    return amount;
  },

  heal(actor, amount) {
    if (!actor.alive || !(amount > 0)) return;
    actor.life = Math.min(actor.maxLife, actor.life + amount);
    this.puff(actor.pos.x, actor.chestY, actor.pos.z, '#7dff6b');
  },
};
