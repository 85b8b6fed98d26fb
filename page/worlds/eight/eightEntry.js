import { deepFreeze } from '../../base/deepFreeze.js';

// Eightfold Stair: its catalogue row, sky, rules and start rings.
export const eightEntry = deepFreeze({
  id: 'eight',
  name: 'Eightfold Stair',
  mode: 'foot',
  stages: ['Stairs start to blink out', 'Stairs blink faster', 'Whole flights blink out'],
  blurb: 'Seven terraces a side climb to a shared summit, joined by flights of stairs that do not always stay put.',
  sky: {
    top: '#2f6cf0',
    bot: '#9fd0ff',
    fog: '#8fc4ff',
    near: 300,
    far: 2600,
    sun: [0.35, 0.8, 0.5],
    sunCol: '#ffffff',
    sunI: 3,
    amb: 0.9,
    hemi: '#cfe6ff',
    hemiG: '#7a8fb0',
    envTop: '#6fa8ff',
    envBot: '#dfeeff',
    exp: 0.9,
    bloom: { t: 1.5, s: 0.15 },
  },
  settings: {
    killY: -40,
    hazardName: 'THE STAIRS',
    music: 'eight',
    homeR: 4,
    fallName: 'THE DROP',
    pace: { len: 690 },
    feature: ['speed', 'jump'],
  },
  rings: [[-204, 0, 0, 1, 0], [204, 0, 0, -1, 0]],
});
