import { dist3, yawX, yawZ } from '../../base/math.js';

const dragonReach = 4; // m more to reach a dragon rider, a big target
const meleeHeight = 0.8; // m of height difference beyond the reach
const meleeClose = 0.6; // m within which any direction reaches
const flatAim = 0.2; // horizontal length of the aim below which it is too steep to steer
const invisSeen = 4; // m within which an invisible enemy can be picked out
const rayBody = 0.8; // × the body sphere radius that counts as on the ray
const healAimCos = 0.9;
const healShortfall = 5; // life below the maximum that an aimed heal needs
const healFraction = 0.92; // life fraction below which a teammate wants healing

// One aim ray for every query; each reads it before the next is asked for.
const aim = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

// The targeting queries the weapons, skills and bots ask. Installed on the
// Match's prototype, so `this` is the match; each returns an actor or null.
export const targeting = {
  // The nearest living enemy within reach on the side the actor aims at.
  meleeTarget(actor, reach, minCos = 0.2) {
    actor.aimDir(aim);
    let hx = aim.dx;
    let hz = aim.dz;
    const hl = Math.sqrt(hx * hx + hz * hz);
    if (hl <= flatAim) {
      hx = yawX(actor.yaw);
      hz = yawZ(actor.yaw);
    } else {
      hx /= hl;
      hz /= hl;
    }
    const cy = actor.chestY;
    let best = null;
    let bestD = Infinity;
    const list = this.enemies(actor);
    for (let i = 0; i < list.length; i++) {
      const e = list[i];
      if (!e.alive) continue;
      const dx = e.pos.x - actor.pos.x;
      const dz = e.pos.z - actor.pos.z;
      const d = Math.sqrt(dx * dx + dz * dz);
      const l = reach + e.rad + (e.mode === 'dragon' ? dragonReach : 0);
      if (d > l || Math.abs(e.chestY - cy) > l + meleeHeight) continue;
      if (d > meleeClose && (dx * hx + dz * hz) / d < minCos) continue;
      if (d < bestD) {
        bestD = d;
        best = e;
      }
    }
    return best;
  },

  // The living enemy (or, with `allies`, teammate) closest to the aim
  // direction, above the minimum cosine, in range and in sight.
  aimTarget(actor, range, minCos = 0.96, allies = false) {
    actor.aimDir(aim);
    let best = null;
    let bestCos = minCos;
    const list = allies ? this.teams[actor.team] : this.enemies(actor);
    for (let i = 0; i < list.length; i++) {
      const e = list[i];
      if (e === actor || !e.alive) continue;
      const dx = e.pos.x - aim.ox;
      const dy = e.chestY - aim.oy;
      const dz = e.pos.z - aim.oz;
      const c = Math.sqrt(dx * dx + dy * dy + dz * dz);
      if (c > range || (!allies && c > invisSeen && e.has('invis'))) continue;
      // A chest on the aim origin has no direction and so no cosine.
      const cos = (dx * aim.dx + dy * aim.dy + dz * aim.dz) / c;
      if (!(cos > bestCos)) continue;
      if (!this.world.los(aim.ox, aim.oy, aim.oz, e.pos.x, e.chestY, e.pos.z)) continue;
      bestCos = cos;
      best = e;
    }
    return best;
  },

  // The living enemy nearest along the aim ray whose chest passes within
  // `radius` (plus most of its body) of it, if nothing solid stands between.
  rayActor(actor, length, radius) {
    actor.aimDir(aim);
    let best = null;
    let bestT = length;
    const list = this.enemies(actor);
    for (let i = 0; i < list.length; i++) {
      const e = list[i];
      if (!e.alive) continue;
      const vx = e.pos.x - aim.ox;
      const vy = e.chestY - aim.oy;
      const vz = e.pos.z - aim.oz;
      const t = vx * aim.dx + vy * aim.dy + vz * aim.dz;
      if (t < 0 || t > bestT || (best && t === bestT)) continue;
      const r = radius + rayBody * e.rad3;
      if (vx * vx + vy * vy + vz * vz - t * t >= r * r) continue;
      bestT = t;
      best = e;
    }
    if (best && !this.world.los(aim.ox, aim.oy, aim.oz, best.pos.x, best.chestY, best.pos.z)) return null;
    return best;
  },

  nearestAlly(actor, maxDist) {
    let best = null;
    let bestD = maxDist;
    const list = this.teams[actor.team];
    for (let i = 0; i < list.length; i++) {
      const b = list[i];
      if (b === actor || !b.alive) continue;
      const d = dist3(b.pos, actor.pos);
      if (d < bestD) {
        bestD = d;
        best = b;
      }
    }
    return best;
  },

  // The hurt teammate aimed at, else the one in range with the lowest share
  // of its life.
  healTarget(actor, range) {
    const aimed = this.aimTarget(actor, range, healAimCos, true);
    if (aimed && aimed.life < aimed.maxLife - healShortfall) return aimed;
    let best = null;
    let bestF = healFraction;
    const list = this.teams[actor.team];
    for (let i = 0; i < list.length; i++) {
      const b = list[i];
      if (b === actor || !b.alive || dist3(b.pos, actor.pos) > range) continue;
      const f = b.life / b.maxLife;
      if (f < bestF) {
        bestF = f;
        best = b;
      }
    }
    return best;
  },
};
