import { matchRules } from '../match/tables/matchRules.js';
import { roleTable } from '../match/tables/roleTable.js';

// What a finished match is worth to the local player, and what it adds to the
// save record. Only three modes pay; free play, custom matches and the
// tutorial count nothing towards wins and losses, so they cannot be farmed.

const roleNotes = (roleId) => roleTable[roleId]?.notes ?? 0;

export function matchPay(mode, roleId, won) {
  if (!won) return 0;
  if (mode === 'duel') return matchRules.duelPay;
  if (mode === 'quick') return roleNotes(roleId);
  if (mode === 'training') return Math.round(roleNotes(roleId) * matchRules.trainMul);
  return 0;
}

// Writes the outcome into `save` (stats, notes, the tutorial flag) and
// returns the pay. `ko` is the player's knock-outs in the match.
export function recordResult(save, { mode, roleId, won, ko = 0 }) {
  const pay = matchPay(mode, roleId, won);
  const stats = save.stats;
  if (mode === 'tutorial') save.tutorial = true;
  else if (mode !== 'empty' && mode !== 'custom') {
    if (won) {
      stats.wins += 1;
      if (mode === 'duel') stats.duels += 1;
    } else stats.losses += 1;
  }
  // A knock-out count that is not a finite number would poison the record.
  stats.strikeouts += Number.isFinite(ko) ? ko : 0;
  save.notes += pay;
  stats.earned += pay;
  return pay;
}
