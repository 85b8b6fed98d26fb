import { difficultyFor } from './tables/difficultyTable.js';
import { duelWeaponChoices } from './tables/duelWeaponChoices.js';
import { roleOrder, roleTable } from './tables/roleTable.js';
import { weaponTable } from './tables/weaponTable.js';

const modes = ['quick', 'custom', 'watch', 'training', 'empty', 'tutorial', 'duel'];

// A configuration may come from a peer on another build or from an old
// save, so every id is read defensively, and the same way on both
// computers: an unknown value plays as its default rather than throwing,
// and both copies of a lockstep match then agree on that default.
export const roleOf = (id) => (Object.hasOwn(roleTable, id) ? id : roleOrder[0]);

export function teamSize(size) {
  const n = Math.floor(Number(size));
  return n >= 1 && n <= 5 ? n : 5;
}

export const modeOf = (mode) => (modes.includes(mode) ? mode : 'quick');

// Three distinct known duel weapons: the known picks in order, topped up
// from the picker's own list the way the picker fills a late choice.
export function duelPicks(list) {
  const out = [];
  for (const id of Array.isArray(list) ? list : []) {
    if (out.length < 3 && Object.hasOwn(weaponTable, id) && !out.includes(id)) out.push(id);
  }
  for (const id of duelWeaponChoices) if (out.length < 3 && !out.includes(id)) out.push(id);
  return out;
}

export function matchConfig(cfg = {}) {
  return {
    mode: modeOf(cfg.mode),
    size: teamSize(cfg.size ?? 5),
    diff: difficultyFor(cfg.diff),
    local: Number.isInteger(cfg.local) && cfg.local >= 0 ? cfg.local : 0,
  };
}
