import { deepFreeze } from '../../base/deepFreeze.js';

// Lantern Tower: its catalogue row, sky, rules and start rings.
export const towerEntry = deepFreeze({
  id: 'tower',
  name: 'Lantern Tower',
  mode: 'foot',
  stages: ['The base falls away', 'The middle falls away', 'The top begins to break'],
  blurb: 'One stone tower rising out of the sea, climbed by two spiral lanes of ramps. The captains start on the top; the tower comes apart from below.',
  sky: {
    top: '#1b2440',
    bot: '#d98a5a',
    fog: '#c79a86',
    near: 200,
    far: 5000,
    sun: [-0.7, 0.2, 0.5],
    sunCol: '#ffc39a',
    sunI: 3.2,
    amb: 0.5,
    hemi: '#8f9cc4',
    hemiG: '#6a5a55',
    envTop: '#3a4a78',
    envBot: '#e0a070',
    exp: 0.9,
    bloom: { t: 1.3, s: 0.2 },
  },
  settings: {
    killY: -26,
    hazardName: 'THE TOWER',
    music: 'tower',
    homeR: 3.6,
    fallName: 'THE FALL',
    pace: { len: 1300, pat: 5 },
    holdAggro: 30,
  },
  rings: [[-46, null, 0, 1, 0], [46, null, 0, -1, 0]],
});
