import { firstWord } from '../base/firstWord.js';
import { actorLimits as L } from './actorLimits.js';

const shieldGuard = 0.75; // barrier while attacking with the shield in hand
const punchGuard = 0.35; // barrier while punching with the forearm shield
const heldGuard = 2; // guard level of a shield role holding its barrier
const splitBarrier = 0.5;
const splitTime = 4; // s
const splitRange = 12; // m
const wardTime = 4; // s
const potionRange = 22; // m
const potionHeal = 35;

// The role-skill half of a tick: the shield role's barrier, split and potion
// stay with the actor; the other roles ask the match for theirs. Sets
// `barrier` (the fraction of a frontal hit removed) and `guard`.
export function actorSkills(a, dt, cmd) {
  const m = a.m;
  const cds = a.cds;
  const role = a.role;
  a.barrier = 0;
  let level = 0;
  if (!a.mech && cmd.atk) {
    const w = a.weapons[a.wi];
    if (w === 'shield') level = shieldGuard;
    else if (w === 'punch') level = punchGuard;
  }
  if (a.roleId === 'shield') {
    if (cmd.rmb) {
      a.barrier = a.splitT > 0 ? splitBarrier : 1;
      level = heldGuard;
      if (cmd.atkP && !(a.splitT > 0)) {
        const ally = m.nearestAlly(a, splitRange);
        if (ally) {
          ally.add('ward', wardTime);
          a.splitT = splitTime;
          m.sfx('shield', a);
          m.ring(ally.pos.x, ally.pos.y + 0.1, ally.pos.z, '#4aa8ff', 1.6);
          m.say(a, 'Barrier split to ' + firstWord(ally.name));
        }
      }
    }
    if (cmd.q && cds.q <= 0) {
      const t = m.healTarget(a, potionRange);
      if (t) {
        m.heal(t, potionHeal);
        m.beam(a, t, '#7dff6b');
        m.sfx('heal', a);
        cds.q = role.qCd;
      } else cds.q = L.skillRetry;
    }
  } else {
    if (cmd.rmbP && cds.rmb <= 0) cds.rmb = m.skill(a, a.roleId, 'rmb') ? role.rmbCd : L.skillRetry;
    if (cmd.q && cds.q <= 0) cds.q = m.skill(a, a.roleId, 'q') ? role.qCd : L.skillRetry;
  }
  // The held level of 2 marks the guard pose only: as a barrier it would
  // remove more than the whole hit (protection is 1 − barrier), and it would
  // undo the halving of a split barrier. Only the fractional levels of an
  // attacking shield or punch raise the barrier.
  if (level > 0 && level < heldGuard && level > a.barrier) a.barrier = level;
  if (a.barrier > 1) a.barrier = 1;
  a.guard = level;
}
