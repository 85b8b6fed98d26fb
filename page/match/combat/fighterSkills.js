import { yawX, yawZ } from '../../base/math.js';

const chargeSpeed = 27; // m/s, along the ground
const chargeTime = 0.38; // s
const flyChargeSpeed = 28; // m/s, swimming or in a flying mech
const flyChargeTime = 0.4; // s
const throwReach = 3; // m, before the body's reach bonus
const throwDamage = 35;
const throwFlat = 17; // m/s along the aim
const throwUp = 9; // m/s
const throwUpAim = 6; // m/s more per unit of the aim's vertical share
const throwStagger = 1; // s
const flatMin = 0.2; // horizontal share of the aim below which the facing stands in

const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };
const flat = { x: 0, z: -1 };

// The aim's horizontal direction, of unit length. Looking nearly straight
// up or down it says too little, and the facing stands in.
function flatAim(a, r) {
  const l = Math.sqrt(r.dx * r.dx + r.dz * r.dz);
  if (l > flatMin) {
    flat.x = r.dx / l;
    flat.z = r.dz / l;
  } else {
    flat.x = yawX(a.yaw);
    flat.z = yawZ(a.yaw);
  }
  return flat;
}

// Only bodies that move in three dimensions charge in three.
const charges3d = (a) => a.mode === 'swim' || Boolean(a.mech?.fly);

// The fighter's skills, called with the match first.
export const fighterSkills = Object.freeze({
  // The actor's movement carries the charge and slams at its end.
  charge(m, a) {
    const r = a.aimDir(ray);
    if (charges3d(a)) {
      a.dash = { dx: r.dx, dz: r.dz, dy: r.dy, sp: flyChargeSpeed, t: flyChargeTime };
    } else {
      const f = flatAim(a, r);
      a.dash = { dx: f.x, dz: f.z, dy: 0, sp: chargeSpeed, t: chargeTime };
    }
    m.sfx('dash', a);
    return true;
  },

  throw(m, a) {
    const t = m.meleeTarget(a, throwReach + m.reachBonus(a));
    if (!t) {
      m.toast(a, 'Nobody in reach to throw');
      return false;
    }
    const r = a.aimDir(ray);
    const up = throwUp + throwUpAim * r.dy;
    const f = flatAim(a, r);
    m.damage(t, throwDamage, a);
    m.knock(t, f.x * throwFlat, up, f.z * throwFlat, throwStagger);
    a.atkAnim = 1;
    m.sfx('throw', a);
    return true;
  },
});
