import { coloursClash } from '../match/tables/coloursClash.js';
import { teamFor, teamTable } from '../match/tables/teamTable.js';

// Which teams meet: the player's saved team against the chosen foe, and the
// pairing the menu backdrop shows.

export function clash(a, b) {
  if (a === b) return true;
  if (!a || !b) return false; // no team is no clash: nothing to tell apart
  return (a.id !== undefined && a.id === b.id) || coloursClash(a.c1, b.c1);
}

export function matchSides(save, foe) {
  return [teamFor(save.team), foe ?? teamTable[1]];
}

// Five rows on, wrapping, so the backdrop never pits a team against itself.
export function backdropSides(save) {
  const home = teamFor(save.team);
  const i = teamTable.indexOf(home);
  return [home, teamTable[(i + 5) % teamTable.length]];
}
