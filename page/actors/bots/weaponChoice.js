import { deepFreeze } from '../../base/deepFreeze.js';

const rangedOrder = deepFreeze(['gun', 'bow', 'stun']);
const meleeOrder = deepFreeze(['armguards', 'punch', 'knives']);
const longRange = 3.2; // m beyond which a bot reaches for a ranged weapon

// When each weapon in hand attacks: `melee` within melee range, and `seen`
// m within which it attacks a foe it can see (0: never at range).
const firing = deepFreeze({
  knives: { melee: true, seen: 18 },
  armguards: { melee: true, seen: 0 },
  punch: { melee: true, seen: 0 },
  stun: { melee: false, seen: 15 },
  rope: { melee: false, seen: 19 },
  dynamite: { melee: false, seen: 22 },
  shield: { melee: false, seen: 0 },
});
const otherFiring = deepFreeze({ melee: false, seen: 55 });

function firstOf(carried, order) {
  for (let i = 0; i < order.length; i++) if (carried.includes(order[i])) return order[i];
  return null;
}

const holdsArtifact = (m, e) => m.gems[0].holder === e || m.gems[1].holder === e;

// The weapon for this distance, in order of preference; none when nothing
// carried suits it.
function preferred(a, foe, d, inMelee) {
  const carried = a.weapons;
  const melee = firstOf(carried, meleeOrder);
  if (inMelee && melee) return melee;
  if (carried.includes('rope') && holdsArtifact(a.m, foe) && d >= 5 && d <= 17 && a.cds.atk <= 0) return 'rope';
  if (carried.includes('dynamite') && d >= 7 && d <= 20 && Math.abs(foe.pos.y - a.pos.y) < 4) return 'dynamite';
  const ranged = firstOf(carried, rangedOrder);
  if (ranged && d > longRange) return ranged;
  if (carried.includes('knives') && d > longRange) return 'knives';
  return melee;
}

// The next weapon after slot i that is not the shield, or none.
function pastShield(carried, i) {
  for (let k = 1; k < carried.length; k++) {
    const w = carried[(i + k) % carried.length];
    if (w !== 'shield') return w;
  }
  return null;
}

// Swaps toward the weapon that suits the foe, one step a tick, and attacks
// with it once it is in hand. Without a preference the weapon in hand is
// used; the shield, which cannot attack, is always swapped past.
export function useWeapon(bot, foe, d, inMelee, seen) {
  const a = bot.a;
  const carried = a.weapons;
  let pick = preferred(a, foe, d, inMelee) ?? carried[a.wi] ?? null;
  if (pick === 'shield') pick = pastShield(carried, a.wi);
  if (pick === null) return;
  if (carried[a.wi] !== pick) {
    a.cmd.swap = true;
    return;
  }
  const f = Object.hasOwn(firing, pick) ? firing[pick] : otherFiring;
  if ((f.melee && inMelee) || (seen && d <= f.seen)) a.cmd.atk = true;
}
