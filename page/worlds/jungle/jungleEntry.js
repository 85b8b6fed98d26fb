import { deepFreeze } from '../../base/deepFreeze.js';

// Snarewood: its catalogue row, sky, rules and start rings.
export const jungleEntry = deepFreeze({
  id: 'jungle',
  name: 'Snarewood',
  mode: 'foot',
  stages: ['More traps arm', 'Traps reset faster', 'The whole jungle is armed'],
  blurb: 'A clearing of giant trees, a stream and two raised huts, sown with traps you can see if you look: snares, spike pits and tripwires.',
  sky: {
    top: '#6f9fc0',
    mid: '#bfd8c8',
    bot: '#d8e8c8',
    fog: '#8fb890',
    near: 30,
    far: 420,
    sun: [0.35, 0.8, 0.3],
    sunCol: '#fff0cc',
    sunI: 2.2,
    amb: 0.8,
    hemi: '#a8d0a0',
    hemiG: '#2a3a1a',
    envTop: '#8fc0a0',
    envBot: '#33441f',
    exp: 0.95,
    bloom: { t: 1.3, s: 0.15 },
  },
  settings: { killY: -40, hazardName: 'A TRAP', music: 'isles', homeR: 7, pace: { len: 1250 } },
  rings: [[-180, 0, 0, 1, 0], [180, 0, 0, -1, 0]],
});
