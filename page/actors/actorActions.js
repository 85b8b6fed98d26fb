import { actorLimits as L } from './actorLimits.js';
import { actorSkills } from './actorSkills.js';

// Half size of the pick-up box, m, by how the body travels.
function reachOf(a) {
  if (a.mode === 'dragon') return 7;
  if (a.mech) return 3.5;
  if (a.mode === 'board') return 2.6;
  return 1.6;
}

// The action half of a tick, in its fixed order: swap, grab, pass, power-up,
// skills, attack, pick-ups.
export function actorActions(a, dt, cmd) {
  const m = a.m;
  const cds = a.cds;
  if (cmd.swap && a.weapons.length > 1) {
    a.wi = (a.wi + 1) % a.weapons.length;
    a.guard = 0;
  }
  if (cmd.grab && cds.grab <= 0) cds.grab = m.tryGrab(a) ? L.grabCdHit : L.grabCdMiss;
  if (cmd.pass) m.tryPass(a);
  if (cmd.use >= 0) m.usePowerup(a, cmd.use);
  actorSkills(a, dt, cmd);
  if (a.mech) m.mechAttack(a, cmd);
  else m.attack(a, cmd);
  const marbles = m.marbles;
  if (!marbles || !a.alive) return;
  const n = reachOf(a);
  const pos = a.pos;
  const cy = a.chestY;
  for (let i = 0; i < marbles.length; i++) {
    const mb = marbles[i];
    if (mb.taken) continue;
    if (Math.abs(mb.x - pos.x) > n || Math.abs(mb.z - pos.z) > n || Math.abs(mb.y - cy) > n + 0.8) continue;
    m.collect(a, mb);
  }
}
