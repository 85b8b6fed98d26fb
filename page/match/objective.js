import { firstWord } from '../base/firstWord.js';
import { yawX, yawZ } from '../base/math.js';
import { matchRules } from './tables/matchRules.js';
import { homeOf } from '../worlds/worldDefaults.js';

const { grabReach, fuseReach, passRange, gemImmune, homeRadius } = matchRules;

const upper = (name) => String(name).toUpperCase();
const aim = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

// The taker's look direction when the actor cannot say (a bare record in a
// test, or an actor built before it had a command).
function aimOf(a) {
  if (typeof a.aimDir === 'function') return a.aimDir(aim);
  aim.ox = a.pos.x;
  aim.oy = a.chestY;
  aim.oz = a.pos.z;
  aim.dx = yawX(a.yaw);
  aim.dy = 0;
  aim.dz = yawZ(a.yaw);
  return aim;
}

// The Artifact rules: taking, passing, combining and the win. Installed on
// the Match's prototype, so `this` is the match.
export const objective = {
  enemies(actor) {
    return this.teams[1 - actor.team];
  },

  // Bodies that cover more ground reach further: tested in this order, as a
  // pod is also in dragon mode.
  reachBonus(a) {
    if (a.pod) return 9;
    if (a.mode === 'dragon') return 5;
    if (a.mech) return 4.5;
    if (a.mode === 'board') return 1.4;
    if (a.mode === 'swim') return 0.6;
    return 0;
  },

  // The Artifacts' call widens the combine distance without bound, unlike
  // the danger it drives.
  fuseReach() {
    const c = this.world.call ?? 0;
    return fuseReach * (1 + 2.5 * c + 2.5 * c * c);
  },

  tryGrab(actor) {
    for (const gem of this.gems) {
      const h = gem.holder;
      if (gem.team === actor.team || h.team === actor.team || !h.alive || h.mech || gem.immune > 0) continue;
      const reach = grabReach * (h.easyT > 0 ? 1.9 : 1) + this.reachBonus(actor) + this.reachBonus(h);
      const dx = actor.pos.x - h.pos.x;
      const dz = actor.pos.z - h.pos.z;
      const d = Math.sqrt(dx * dx + dz * dz);
      if (d > reach || Math.abs(actor.pos.y - h.pos.y) > reach + 0.6) continue;
      // A raised barrier turns away a taker in front of it. A taker standing
      // exactly on the holder has no direction and so is not in front.
      if (h.barrier >= 1 && d > 0) {
        const cos = (dx * yawX(h.yaw) + dz * yawZ(h.yaw)) / d;
        if (cos > 0.3) {
          this.puff(h.pos.x, h.chestY, h.pos.z, '#4aa8ff');
          this.sfx('block', h);
          continue;
        }
      }
      this.take(gem, actor);
      return true;
    }
    return false;
  },

  take(gem, taker) {
    const robbed = gem.holder;
    gem.holder = taker;
    gem.immune = gemImmune;
    taker.stats.grabs += 1;
    taker.atkAnim = 1;
    this.feed(`${upper(taker.name)} takes the ${gem.name} Artifact!`, taker.team === this.viewTeam ? 'good' : 'bad');
    this.sfx('grab', taker);
    this.puff(taker.pos.x, taker.pos.y + taker.hgt + 0.4, taker.pos.z, this.tc[gem.team], 20);
    if (taker === this.human) {
      const own = this.gems[taker.team].holder;
      const sub = own === taker ? 'Get back to your start ring to combine them'
        : `Reach ${own.team === taker.team ? own.name : 'your Artifact'} to combine them`;
      this.banner('YOU HAVE THEIR ARTIFACT', sub, 3);
    } else if (robbed === this.human) {
      this.banner('ARTIFACT TAKEN', `Strike out ${taker.name} to get it back`, 2.5);
    } else {
      this.voice(taker.team === this.viewTeam ? `${firstWord(taker.name)} has their Artifact!` : 'They have our Artifact!');
    }
    taker.brain?.reset();
    for (const a of this.actors) if (a.brain) a.brain.replan = 0;
  },

  tryPass(actor, target) {
    const [g0, g1] = this.gems;
    if (g0.holder !== actor && g1.holder !== actor) return false;
    const range = passRange + 2 * this.reachBonus(actor);
    if (!target) {
      const r = aimOf(actor);
      let best = 0.8;
      for (const b of this.teams[actor.team]) {
        if (b === actor || !b.alive) continue;
        const dx = b.pos.x - actor.pos.x;
        const dy = b.chestY - actor.chestY;
        const dz = b.pos.z - actor.pos.z;
        const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
        if (d > range) continue;
        // A teammate in the same spot is in any direction one looks.
        const cos = d > 0 ? (dx * r.dx + dy * r.dy + dz * r.dz) / d : 1;
        if (cos > best) {
          best = cos;
          target = b;
        }
      }
      if (!target) {
        this.toast(actor, 'Look at a teammate within 8 m to pass');
        return false;
      }
    }
    if (target === actor || target.team !== actor.team || !target.alive) return false;
    const dx = target.pos.x - actor.pos.x;
    const dy = target.chestY - actor.chestY;
    const dz = target.pos.z - actor.pos.z;
    if (Math.sqrt(dx * dx + dy * dy + dz * dz) > range + 0.5) return false;
    const first = g0.holder === actor ? g0 : g1;
    for (const g of this.gems) {
      if (g.holder !== actor) continue;
      g.holder = target;
      g.immune = 0.5;
    }
    this.feed(`${upper(actor.name)} hands the Artifact to ${upper(target.name)}`, actor.team === this.viewTeam ? 'good' : '');
    this.beam(actor, target, this.tc[first.team]);
    this.puff(target.pos.x, target.chestY, target.pos.z, '#ffffff', 14, 3);
    this.sfx('grab', target);
    return true;
  },

  home(team) {
    return homeOf(this.world, team);
  },

  checkWin() {
    for (let team = 0; team < 2 && this.state === 'play'; team++) {
      const own = this.gems[team].holder;
      const theirs = this.gems[1 - team].holder;
      if (own.team !== team || theirs.team !== team || !own.alive || !theirs.alive) continue;
      if (own === theirs) {
        const home = this.home(team);
        const r = this.world.homeR ?? homeRadius;
        const dx = own.pos.x - home.x;
        const dz = own.pos.z - home.z;
        if (Math.sqrt(dx * dx + dz * dz) < r && Math.abs(own.pos.y - home.y) < r + 4) this.win(team, own);
      } else {
        const dx = own.pos.x - theirs.pos.x;
        const dy = own.pos.y - theirs.pos.y;
        const dz = own.pos.z - theirs.pos.z;
        const reach = this.fuseReach() + this.reachBonus(own) + this.reachBonus(theirs);
        if (Math.sqrt(dx * dx + dy * dy + dz * dz) < reach) this.win(team, theirs);
      }
    }
  },

  // Once per match: a combine and a power-up (or two of either) can land in
  // the same tick, and only the first decides it.
  win(team, actor, suffix = ' combines the Artifacts') {
    if (this.state === 'end') return;
    this.state = 'end';
    this.winner = team;
    this.winBy = actor;
    this.t = 0;
    // Play God ends here without its own closing banner, which would wipe
    // the win banner shown below.
    this.god = null;
    this.world.onWin?.(team);
    const name = this.colors[team].name;
    this.banner(`${upper(name)} WIN`, `${actor.name}${suffix}`, 6);
    this.voice(`${name} win!`);
    this.sfx('win', actor);
    this.feed(`${upper(actor.name)}${suffix}!`, 'gold');
    const at = this.gems[team].holder.pos;
    this.puff(at.x, at.y + 2.6, at.z, '#ffffff', 60, 9);
    this.ring(at.x, at.y + 0.2, at.z, this.tc[team], 8);
    this.game?.onMatchEnd?.(this);
  },
};
