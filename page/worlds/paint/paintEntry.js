import { deepFreeze } from '../../base/deepFreeze.js';

// Paint Walls: its catalogue row, sky, rules and start rings.
export const paintEntry = deepFreeze({
  id: 'paint',
  name: 'Paint Walls',
  mode: 'foot',
  shown: 1,
  stages: [],
  blurb: 'Endless white walls that take paint wherever you touch them. The place to learn the game.',
  sky: {
    top: '#ffffff',
    bot: '#ffffff',
    fog: '#ffffff',
    near: 160,
    far: 1150,
    sun: [0.12, 0.98, 0.07],
    sunCol: '#ffffff',
    sunI: 1.2,
    amb: 1.3,
    hemi: '#ffffff',
    hemiG: '#dfe3ea',
    envTop: '#ffffff',
    envBot: '#e8ebf0',
    exp: 1.08,
    bloom: { t: 1.6, s: 0.2 },
  },
  settings: { killY: -50, hazardName: 'THE WORLD', music: 'training', homeR: 5, floor: 0 },
  rings: [[-48, 0, 0, 1, 0], [46, 0, 0, -1, 0]],
});
