import { powerupRules as R } from './powerupRules.js';

const kingSuffix = ' takes the Artifact with Artifact King';
const aim = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

// Seven minutes in, once per match: a spot of its own at the world's
// `kingSpot` that never refills, and everyone is told where it is.
export function kingArrives(m) {
  m.kingOut = true;
  const k = m.world.kingSpot;
  const spot = { x: k.x, y: k.y, z: k.z, type: 'king', once: true, tier: 2, t: 0, mb: null };
  (m.world.spots[2] ??= []).push(spot);
  m.spawnAt(spot);
  m.banner('ARTIFACT KING', 'It has appeared. Whoever throws it with the enemy Artifact in sight wins', 5);
  m.voice('Artifact King has appeared.', true);
  m.feed('ARTIFACT KING has appeared', 'gold');
  m.sfx('stage');
  m.pings.push({ x: k.x, y: k.y, z: k.z, t: R.kingPing });
}

// The enemy Artifact's holder, seen from the user's aim: an enemy standing
// in the open, near enough and inside the cone, with nothing in between.
function holderInSight(m, a, h) {
  if (h.team === a.team || !h.alive || h.mech || h.has('invis')) return false;
  const r = a.aimDir(aim);
  const dx = h.pos.x - r.ox;
  const dy = h.chestY - r.oy;
  const dz = h.pos.z - r.oz;
  const d = Math.sqrt(dx * dx + dy * dy + dz * dz);
  if (!(d <= R.kingRange)) return false;
  // A holder on the aim origin itself is in every direction.
  if (d > 0 && (dx * r.dx + dy * r.dy + dz * r.dz) / d <= R.kingCos) return false;
  return m.world.los(r.ox, r.oy, r.oz, h.pos.x, h.chestY, h.pos.z);
}

// The Artifact King used from `slot`: the enemy Artifact jumps into the
// user's hands and the user's team wins at once, whoever holds its own.
export function useKing(m, a, slot) {
  const gem = m.gems[1 - a.team];
  const h = gem.holder;
  if (!holderInSight(m, a, h)) {
    m.toast(a, 'The enemy Artifact is not in your line of sight');
    return false;
  }
  a.pu[slot] = null;
  m.puff(a.pos.x, a.chestY, a.pos.z, '#0a0a0c', 60);
  m.puff(h.pos.x, h.chestY, h.pos.z, '#0a0a0c', 60);
  gem.holder = a;
  m.sfx('power', a);
  m.win(a.team, a, kingSuffix);
  return true;
}
