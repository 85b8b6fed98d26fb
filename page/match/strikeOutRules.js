import { yawOf } from '../base/math.js';
import { matchRules } from './tables/matchRules.js';

const { respawn: respawnDelay, behind, easyGrab, gemImmune } = matchRules;

const upper = (name) => String(name).toUpperCase();

// A damage kind ("crash", "glass", "world", "burn") is how a hit was dealt,
// not a name to show; names shown in the feed are upper case throughout.
const shownCause = (cause) => typeof cause === 'string' && cause !== '' && cause === cause.toUpperCase();

// Strike-outs and regeneration. Installed on the Match's prototype.
export const strikeOutRules = {
  strikeOut(actor, by, cause) {
    if (!actor.alive) return;
    actor.alive = false;
    actor.life = 0;
    actor.respT = respawnDelay;
    actor.stats.out += 1;
    // Sudden Death and Full-Game Flight outlast a strike-out.
    actor.fxs = {};
    if (actor.sudden) actor.fxs.frozen = Infinity;
    if (actor.flightAll) actor.fxs.wings = Infinity;
    actor.shieldN = 0;
    actor.dash = null;
    actor.grapple = null;
    actor.guard = 0;
    actor.barrier = 0;
    const striker = by && by !== actor ? by : null;
    if (striker) striker.stats.ko += 1;
    const who = striker ? upper(striker.name) : shownCause(cause) ? cause : this.world.hazardName;
    const kind = !striker ? '' : striker.team === this.viewTeam ? 'good' : 'bad';
    this.feed(`${who} strikes out ${upper(actor.name)}!`, kind);
    if (actor === this.human) {
      this.banner('STRIKE OUT!', 'You regenerate in 5 seconds', 2.5);
      this.voice('Strike out!', true);
    }
    const p = actor.pos;
    this.puff(p.x, actor.chestY, p.z, '#dfe6ee');
    this.sfx('out', actor);
    if (actor.mech) actor.setMech(null);
    const enemyGem = this.gems[1 - actor.team];
    if (enemyGem.holder === actor) this.returnGem(enemyGem, striker, p);
    actor.outAt = { x: p.x, y: p.y, z: p.z };
    actor.respPos = this.respawnPos(actor);
  },

  // The Artifact goes home: to the striker when it is of that team and
  // standing, else the member nearest the strike-out point, dead ones last.
  returnGem(gem, striker, at) {
    let to = striker && striker.team === gem.team && striker.alive ? striker : null;
    if (!to) {
      let best = Infinity;
      for (const b of this.teams[gem.team]) {
        const dx = b.pos.x - at.x;
        const dy = b.pos.y - at.y;
        const dz = b.pos.z - at.z;
        const d = Math.sqrt(dx * dx + dy * dy + dz * dz) + (b.alive ? 0 : 500);
        if (d < best) {
          best = d;
          to = b;
        }
      }
    }
    // A team with nobody left to hold it keeps it where it was.
    if (!to) return;
    gem.holder = to;
    gem.immune = gemImmune;
    this.feed(`The ${gem.name} Artifact returns to ${upper(to.name)}`, gem.team === this.viewTeam ? 'good' : 'bad');
  },

  respawnPos(actor) {
    const w = this.world;
    const o = actor.outAt ?? actor.pos;
    let y = o.y;
    if (y < w.killY + 12) {
      const g = actor.lastGround;
      y = g && g !== w.floor && g.top !== undefined ? g.top : w.starts[actor.team].y;
    }
    return w.respawnPoint(actor.team, o.x, y, o.z, behind, actor);
  },

  // Whether a point still has ground to stand on that navigation would use.
  standable(p) {
    const g = this.world.groundBelow(p.x, p.y + 0.5, p.z);
    return g !== null && g.c.alive !== false && (g.c === this.world.floor || this.world.navOk(g.c)) && g.y >= p.y - 1.5;
  },

  respawn(actor) {
    const w = this.world;
    let p = actor.respPos ?? this.respawnPos(actor);
    if (w.mode === 'foot' && !w.floor && !this.standable(p)) {
      p = this.respawnPos(actor);
      const g = w.groundBelow(p.x, p.y + 0.5, p.z);
      if (g === null || g.c.alive === false) p = w.starts[actor.team];
    }
    actor.pos.x = p.x;
    actor.pos.y = p.y + 0.05;
    actor.pos.z = p.z;
    actor.vel.x = actor.vel.y = actor.vel.z = 0;
    actor.alive = true;
    actor.respT = 0;
    actor.life = actor.maxLife;
    actor.oxy = 1;
    actor.stagger = 0;
    actor.airLock = 0;
    actor.bs = actor.mode === 'dragon' ? 18 : 8;
    if (p.yaw !== undefined) actor.yaw = p.yaw;
    else {
      const e = w.starts[1 - actor.team];
      actor.yaw = yawOf(e.x - p.x, e.z - p.z);
    }
    actor.outAt = null;
    actor.respPos = null;
    if (this.gems[actor.team].holder === actor) actor.easyT = easyGrab;
    this.puff(actor.pos.x, actor.chestY, actor.pos.z, '#ffffff');
    actor.brain?.reset();
  },
};
