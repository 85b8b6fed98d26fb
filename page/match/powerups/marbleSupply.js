import { tickSlack } from '../../base/tickSlack.js';
import { matchRules } from '../tables/matchRules.js';
import { powerupTable, powerupsByTier } from '../tables/powerupTable.js';
import { kingArrives } from './artifactKing.js';
import { addMarbleModel, disposeMarbleModels, dropMarbleModel, syncMarbleModels } from './marbleModels.js';
import { powerupRules as R } from './powerupRules.js';

const upper = (name) => String(name).toUpperCase();
const none = Object.freeze([]); // a world without a list of one tier

// A spot refills when its tier always has kinds to offer, when it names its
// own kind, or while the rare queue still holds one.
function canFill(m, spot) {
  return (spot.tier ?? 0) < 2 || !!spot.type || m.rareQ.length > 0;
}

function isDark(m) {
  return !!m.meta?.dark || (m.world.dim ?? 0) > R.darkDim;
}

const offered = (id, dark) => !powerupTable[id].dark || dark;

// Where power-ups lie and how they are picked up. Installed on the Match's
// prototype, so `this` is the match.
export const marbleSupply = {
  // Off from the pause menu or for the whole match: nothing spawns,
  // refills or is picked up, and the marbles are hidden.
  powerupsOn() {
    return !this.puOff && this.cfg.powerups !== false;
  },

  comeback(team) {
    const [g0, g1] = this.gems;
    return g0.holder.team !== team && g1.holder.team !== team;
  },

  spawnMarbles() {
    if (this.cfg.powerups === false) return;
    const rare = this.world.rare;
    this.rareQ = Array.isArray(rare) ? [...rare] : this.rng.shuffle([...R.defaultRare]);
    const spots = this.world.spots;
    for (let tier = 0; tier < 3; tier++) {
      for (const spot of spots[tier] ?? none) {
        spot.tier = tier;
        spot.t = 0;
        spot.mb = null;
        if (canFill(this, spot)) this.spawnAt(spot);
      }
    }
  },

  // The pool is the tier's list in table order and then each featured kind
  // twice more, indexed by one draw; walked in that order rather than built,
  // so the same draw names the same kind as the written-out pool would.
  pickPu(tier) {
    const dark = isDark(this);
    const base = powerupsByTier[tier] ?? none;
    const feature = this.world.feature ?? none;
    let nBase = 0;
    for (const id of base) if (offered(id, dark)) nBase++;
    let nFeature = 0;
    for (const id of feature) if (powerupTable[id]?.tier === tier && offered(id, dark)) nFeature++;
    const total = nBase + R.featureExtra * nFeature;
    if (total === 0) return null;
    let k = Math.floor(this.rng() * total);
    if (k < nBase) {
      for (const id of base) if (offered(id, dark) && k-- === 0) return id;
    }
    k = Math.floor((k - nBase) / R.featureExtra);
    for (const id of feature) if (powerupTable[id]?.tier === tier && offered(id, dark) && k-- === 0) return id;
    return null;
  },

  // A new record per spawn, never a recycled one: a bot chasing a marble or
  // a spot may still hold a taken record, which must stay taken.
  spawnAt(spot) {
    if (spot.mb && !spot.mb.taken) return spot.mb;
    const tier = spot.tier ?? 0;
    let type = spot.type ?? null;
    if (!type) {
      if (tier === 2) type = this.rareQ.length > 0 ? this.rareQ.shift() : null;
      else if (tier === 1) type = this.rng.chance(R.rareOnUncommon) ? this.rng.pick(powerupsByTier[2]) : this.pickPu(1);
      else type = this.pickPu(tier);
    }
    if (!powerupTable[type]) return null;
    const mb = { x: spot.x, y: spot.y, z: spot.z, type, spot, taken: false, pull: null };
    spot.mb = mb;
    this.marbles.push(mb);
    addMarbleModel(this, mb);
    return mb;
  },

  updateMarbles(dt) {
    if (this.state !== 'play' || !this.powerupsOn()) return;
    if (!this.kingOut && this.world.kingSpot && this.time >= R.kingTime - tickSlack) kingArrives(this);
    const spots = this.world.spots;
    for (let tier = 0; tier < 3; tier++) {
      const list = spots[tier] ?? none;
      for (let i = 0; i < list.length; i++) {
        const spot = list[i];
        if (spot.once || !(spot.t > 0)) continue;
        spot.t -= dt;
        if (spot.t > tickSlack) continue;
        spot.t = 0;
        if (canFill(this, spot)) this.spawnAt(spot);
      }
    }
    const marbles = this.marbles;
    let kept = 0;
    for (let i = 0; i < marbles.length; i++) {
      const mb = marbles[i];
      if (mb.taken) {
        dropMarbleModel(this, mb);
        continue;
      }
      if (mb.pull) pullMarble(mb, dt);
      marbles[kept++] = mb;
    }
    marbles.length = kept;
  },

  collect(actor, mb) {
    if (mb.taken || !this.powerupsOn()) return false;
    const slots = actor.pu;
    let slot = -1;
    for (let i = 0; i < matchRules.slots && slot < 0; i++) if (!slots[i]) slot = i;
    if (slot < 0) return false;
    const def = powerupTable[mb.type];
    slots[slot] = mb.type;
    mb.taken = true;
    mb.pull = null;
    const spot = mb.spot;
    if (spot) {
      if (spot.mb === mb) spot.mb = null;
      spot.t = R.refill[spot.tier ?? 0] ?? R.refill[0];
    }
    this.sfx('pick', actor);
    this.toast(actor, `${def.name}  [${slot + 1}]`);
    this.puff(mb.x, mb.y, mb.z, def.color);
    if (def.tier === 3) this.feed(`${upper(actor.name)} has ${upper(def.name)}!`, actor.team === this.viewTeam ? 'good' : 'bad');
    return true;
  },

  syncMarbles(dt) {
    syncMarbleModels(this, dt, this.powerupsOn());
  },

  disposeMarbles() {
    disposeMarbleModels(this);
  },
};

// Straight toward the thief's chest; a thief struck out lets go, and the
// marble stays where it was.
function pullMarble(mb, dt) {
  const a = mb.pull;
  if (!a.alive) {
    mb.pull = null;
    return;
  }
  const dx = a.pos.x - mb.x;
  const dy = a.chestY - mb.y;
  const dz = a.pos.z - mb.z;
  const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
  if (!(d > 0)) return;
  const step = Math.min(d, R.pullSpeed * dt) / d;
  mb.x += dx * step;
  mb.y += dy * step;
  mb.z += dz * step;
}
