import { deepFreeze } from '../../base/deepFreeze.js';

// Bot difficulty. `aim` scales the aiming error (amplitude aim × (4 + 0.9 ×
// distance m)); `react` s before attacking a newly chosen foe; `cadence`
// divides a bot's weapon cool-downs; `skill` is the chance of using a role
// skill (above .5 the bot also strafes in melee); `grab` s waited within grab
// reach before grabbing.
export const difficultyTable = deepFreeze({
  easy: { id: 'easy', name: 'Easy', aim: 0.26, react: 0.6, cadence: 0.55, skill: 0.35, grab: 0.9 },
  medium: { id: 'medium', name: 'Medium', aim: 0.15, react: 0.36, cadence: 0.8, skill: 0.65, grab: 0.55 },
  hard: { id: 'hard', name: 'Hard', aim: 0.085, react: 0.18, cadence: 1, skill: 0.95, grab: 0.3 },
});

// A configuration without a difficulty, or with one this build does not
// know (an old save, a peer on another version), plays medium.
export function difficultyFor(id) {
  return Object.hasOwn(difficultyTable, id) ? difficultyTable[id] : difficultyTable.medium;
}
