import { deepFreeze } from '../../base/deepFreeze.js';
import { cadenceOf, cooling } from './weapons.js';

// The damage, range and radius of each shot are the mech's own and set on
// the shot.
const mechGun = deepFreeze({ speed: 150, color: '#fff2a8', spread: 0.02, size: 0.2, chip: 6 });
const rocket = deepFreeze({ speed: 48, color: '#ff8a2a', size: 0.4, life: 3, big: true });
const railRay = 1.5; // m
const railLine = '#8fe9ff';
const slamForce = 10;
const slamRetry = 0.2; // s before an airborne slam tries again
// Mechs move in free flight, which never sets `grounded`; a mech whose feet
// are this close above a surface stands on it for the slam.
const standHeight = 1; // m
const probeLift = 0.1; // m above the feet where the ground probe starts

const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

function standing(m, a) {
  if (a.grounded) return true;
  const p = a.pos;
  const g = m.world.groundBelow(p.x, p.y + probeLift, p.z);
  return g !== null && p.y - g.y <= standHeight;
}

// action(match, pilot, weapon) by the weapon's type `t`.
const mechActions = deepFreeze({
  melee(m, a, w) {
    const t = m.meleeTarget(a, w.reach, 0);
    if (!t) return;
    m.damage(t, w.dmg, a);
    m.sfx('swing', a);
  },

  gun(m, a, w) {
    const p = m.shoot(a, mechGun);
    p.dmg = w.dmg;
    p.life = w.range / mechGun.speed;
    m.sfx('shot', a);
  },

  rocket(m, a, w) {
    const p = m.shoot(a, rocket);
    p.dmg = w.dmg;
    p.aoe = w.radius;
    m.sfx('throw', a);
  },

  // Instant: the beam stops at what it strikes.
  rail(m, a, w) {
    const t = m.rayActor(a, w.range, railRay);
    const r = a.aimDir(ray);
    let len = w.range;
    if (t) {
      const dx = t.pos.x - r.ox;
      const dy = t.chestY - r.oy;
      const dz = t.pos.z - r.oz;
      len = Math.sqrt(dx * dx + dy * dy + dz * dz);
    }
    m.line(r.ox, r.oy, r.oz, r.ox + r.dx * len, r.oy + r.dy * len, r.oz + r.dz * len, railLine, 0.3);
    if (t) m.damage(t, w.dmg, a);
    m.sfx('shot', a);
  },

  slam(m, a, w) {
    if (standing(m, a)) m.slam(a, w.radius, w.dmg, slamForce);
    else a.cds.atk = slamRetry;
  },
});

// The one weapon of a piloted mech. Installed on the Match's prototype, so
// `this` is the match.
export const mechWeapons = {
  mechAttack(actor, cmd) {
    if (this.god?.by === actor) {
      this.godAct(actor, cmd);
      return;
    }
    const w = actor.mech.w;
    if (!cmd.atk || cooling(actor) || !Object.hasOwn(mechActions, w.t)) return;
    actor.cds.atk = w.cd * cadenceOf(actor);
    actor.atkAnim = 1;
    mechActions[w.t](this, actor, w);
  },
};
