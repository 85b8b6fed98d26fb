import { roleTable } from '../match/tables/roleTable.js';

// The words of the end panel, apart from the panel itself.

export function endTitle(mode, hasHuman, won, winnerName) {
  if (mode === 'tutorial') return 'Tutorial complete';
  if (hasHuman) return won ? 'Victory' : 'Defeat';
  return `${winnerName} win`;
}

// Null when watching: a spectator is paid nothing and told nothing about it.
export function payLine(mode, hasHuman, won, pay, roleId) {
  if (!hasHuman) return null;
  if (pay > 0) {
    const role = roleTable[roleId]?.name ?? roleId;
    const why = mode === 'duel' ? 'Duel win' : mode === 'training' ? `${role}, training pays half` : `${role} rate`;
    return `+ N ${pay} · ${why}`;
  }
  return won ? 'This mode pays no notes' : 'Losing pays nothing';
}

// Play time as whole minutes and two-digit seconds.
export function clockText(seconds) {
  const s = Math.max(0, Math.floor(Number.isFinite(seconds) ? seconds : 0));
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`;
}

export function endLine(byName, sideName, seconds) {
  return `${byName} combined the Artifacts for ${sideName} after ${clockText(seconds)}.`;
}
