import { clamp } from '../../base/math.js';
import { awayFrom } from './awayFrom.js';

const pilotScale = 0.3; // a mech is heavy
const dragonScale = 0.2; // and a dragon heavier
const slamLift = 0.55; // × force upward
const slamStagger = 0.6; // s
const edgeFalloff = 0.55; // share of an explosion's damage lost at its edge
const blastPush = 9; // m/s away at the centre, × falloff × kb
const blastLift = 5; // m/s up at the centre, × falloff × kb
const blastStagger = 0.4; // s × kb
const burnTime = 3; // s
const terrainShare = 0.75; // × radius of the blast the world takes
const terrainDamage = 60;

const dir = { x: 0, z: 0 };
const at = { x: 0, y: 0, z: 0 };
const noOptions = Object.freeze({});

const finite = (v) => (Number.isFinite(v) ? v : 0);

// Pushes, slams and explosions. Installed on the Match's prototype, so
// `this` is the match.
export const knockRules = {
  knock(target, vx, vy, vz, stagger = 0) {
    const s = target.mech ? pilotScale : target.mode === 'dragon' ? dragonScale : 1;
    const v = target.vel;
    v.x += finite(vx) * s;
    v.z += finite(vz) * s;
    v.y = Math.max(v.y, 0) + finite(vy) * s;
    target.stagger = Math.max(target.stagger, finite(stagger) * s);
    target.airLock = 0;
    target.grounded = false;
    target.dash = null;
  },

  // Every living enemy within reach of the actor takes the damage and is
  // thrown away from it.
  slam(actor, radius, damage, force) {
    const p = actor.pos;
    this.ring(p.x, p.y + 0.1, p.z, '#ffc266', radius);
    this.sfx('boom', actor);
    const list = this.enemies(actor);
    for (let i = 0; i < list.length; i++) {
      const e = list[i];
      if (!e.alive) continue;
      const dx = e.pos.x - p.x;
      const dy = e.pos.y - p.y;
      const dz = e.pos.z - p.z;
      const r = radius + e.rad;
      if (dx * dx + dy * dy + dz * dz > r * r) continue;
      this.damage(e, damage, actor);
      awayFrom(e, p.x, p.z, dir);
      this.knock(e, dir.x * force, slamLift * force, dir.z * force, slamStagger);
    }
  },

  // Hurts everyone off the source's team (everyone, with no source) whose
  // body sphere the blast reaches, less toward its edge, and throws them.
  explode(x, y, z, radius, damage, source, options = noOptions) {
    const colour = options.color ?? '#ff8a2a';
    const kb = options.kb ?? 1;
    this.puff(x, y, z, colour, 34, 9);
    this.ring(x, y, z, colour, radius);
    at.x = x;
    at.y = y;
    at.z = z;
    this.sfx('boom', at);
    this.shake(x, y, z, radius);
    const list = this.actors;
    for (let i = 0; i < list.length; i++) {
      const a = list[i];
      if (!a.alive || (source && a.team === source.team)) continue;
      const dx = a.pos.x - x;
      const dy = a.chestY - y;
      const dz = a.pos.z - z;
      const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
      if (d > radius + a.rad3) continue;
      // A blast of no size is all edge, so it never divides by zero.
      const f = 1 - edgeFalloff * (radius > 0 ? clamp(d / radius, 0, 1) : 1);
      this.damage(a, damage * f, source, options.kind, false, x, z);
      if (options.burn && a.alive) {
        a.add('burn', burnTime);
        a.burnBy = source ?? null;
      }
      awayFrom(a, x, z, dir);
      this.knock(a, dir.x * blastPush * f * kb, blastLift * f * kb, dir.z * blastPush * f * kb, blastStagger * kb);
    }
    if (options.terrain) this.world.blast(x, y, z, terrainShare * radius, terrainDamage);
  },
};
