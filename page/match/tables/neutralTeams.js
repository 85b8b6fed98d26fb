import { deepFreeze } from '../../base/deepFreeze.js';

// The two sides of a world where everyone plays all-star colours, whatever
// teams were chosen: side 0 first.
export const neutralTeams = deepFreeze([
  { name: 'Team Alpha', c1: '#1f6fe0', c2: '#c9d6ea', gem: '#3f8dff', gemName: 'shimmering blue gem' },
  { name: 'Team Beta', c1: '#d8231c', c2: '#f0c9c0', gem: '#ff3a30', gemName: 'sparkling red gem' },
]);
