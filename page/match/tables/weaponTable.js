import { deepFreeze } from '../../base/deepFreeze.js';

// The nine weapons. `dmg` life points per hit; `cd` s between attacks;
// `reach` m of melee reach; `range` m of ray or projectile range; `throwDmg`
// and `throwCd` (s) the knife throw; `grapple` m, the rope's grapple ray;
// `radius` m of blast; `block` the fraction of frontal damage a raised guard
// removes; `slow` s of slowing on a stun hit. A column a weapon does not use
// is absent, not zero.
export const weaponTable = deepFreeze({
  knives: {
    id: 'knives', name: 'Knives', dmg: 12, cd: 0.34, reach: 2.5, throwDmg: 15, throwCd: 0.8,
    desc: 'Fast melee. Thrown when nobody is in reach.',
  },
  rope: {
    id: 'rope', name: 'Rope', dmg: 6, cd: 2.2, range: 20, grapple: 30,
    desc: 'Lasso an enemy toward you, or pull yourself to a ledge.',
  },
  dynamite: {
    id: 'dynamite', name: 'Dynamite', dmg: 40, cd: 2.4, radius: 5.5,
    desc: 'Thrown charge. Destroys terrain.',
  },
  gun: {
    id: 'gun', name: 'Gun', dmg: 6, cd: 0.22, range: 70,
    desc: 'Steady ranged damage.',
  },
  bow: {
    id: 'bow', name: 'Bow and arrows', dmg: 34, cd: 1.1,
    desc: 'Slow, heavy shots. Carries the rope if you have one.',
  },
  shield: {
    id: 'shield', name: 'Shield', block: 0.75,
    desc: 'Hold to raise an armguard barrier.',
  },
  stun: {
    id: 'stun', name: 'Stun gun', dmg: 5, cd: 0.9, range: 16, slow: 1.4,
    desc: 'Short range. A hit jolts the target to a lurch for a moment.',
  },
  armguards: {
    id: 'armguards', name: 'Spiked armguards', dmg: 20, cd: 0.5, reach: 2.4,
    desc: "Heavy blows at arm's length.",
  },
  punch: {
    id: 'punch', name: 'Shield punch', dmg: 11, cd: 0.42, reach: 2.4, block: 0.35,
    desc: 'A punch with a small shield around the arm. It turns part of what hits you while you swing.',
  },
});
