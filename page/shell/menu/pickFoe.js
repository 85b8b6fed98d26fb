import { teamTable } from '../../match/tables/teamTable.js';

// The opponent of a launch: the chosen team, or for "random" (and for an id
// the table does not hold) any other team than the player's own, every one
// alike. The menu draws from its own generator, never a match's.
const maxDraws = 64;

export function pickFoe(choice, ownId, random = Math.random, table = teamTable) {
  if (choice !== 'random') {
    const chosen = table.find((team) => team.id === choice);
    if (chosen) return chosen;
  }
  // A generator stuck on the player's own row must not hang the menu: after
  // that many tries the first other team is taken.
  for (let tries = 0; tries < maxDraws; tries++) {
    const team = table[Math.min(table.length - 1, Math.floor(random() * table.length))];
    if (team.id !== ownId) return team;
  }
  return table.find((team) => team.id !== ownId) ?? table[0];
}
