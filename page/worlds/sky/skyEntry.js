import { deepFreeze } from '../../base/deepFreeze.js';

// Ropeway Peaks: its catalogue row, sky, rules and start rings.
export const skyEntry = deepFreeze({
  id: 'sky',
  name: 'Ropeway Peaks',
  mode: 'foot',
  shown: 1,
  stages: ['Rope bridges begin to snap', 'Bridges snap faster', 'Only the strongest bridges hold'],
  blurb: 'Rock peaks stand out of the clouds, each with a watch tower, strung together by rope bridges. Some of the bridges will not last the match.',
  sky: {
    top: '#2f6fd8',
    bot: '#eaf2ff',
    fog: '#e6eef8',
    near: 150,
    far: 1700,
    sun: [-0.3, 0.78, -0.45],
    sunCol: '#fff3dd',
    sunI: 3.3,
    amb: 0.55,
    hemi: '#bcd6ff',
    hemiG: '#f2f4f8',
    envTop: '#5b93e6',
    envBot: '#eef4fb',
    exp: 0.72,
    bloom: { t: 1.6, s: 0.12 },
  },
  settings: {
    killY: -74,
    hazardName: 'THE WIND',
    music: 'sky',
    homeR: 7,
    fallName: 'THE CLOUDS',
    pace: { len: 480, r1: 0.34 },
    feature: ['toxin'],
  },
  rings: [[-220, 6.4, 0, 1, 0], [220, 6.4, 0, -1, 0]],
});
