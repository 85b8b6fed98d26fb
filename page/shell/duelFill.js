import { duelWeaponChoices } from '../match/tables/duelWeaponChoices.js';

// Tops a duel pick up to three: first from the saved duel weapons in their
// order, then from the six choices in theirs, never twice the same weapon.
export function duelFill(chosen, saved = []) {
  const out = [];
  for (const w of [...chosen, ...(Array.isArray(saved) ? saved : []), ...duelWeaponChoices]) {
    if (out.length === 3) break;
    if (duelWeaponChoices.includes(w) && !out.includes(w)) out.push(w);
  }
  return out;
}
