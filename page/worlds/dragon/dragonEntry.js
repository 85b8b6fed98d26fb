import { deepFreeze } from '../../base/deepFreeze.js';

// Emberfall Cliffs: its catalogue row, sky, rules and start rings.
export const dragonEntry = deepFreeze({
  id: 'dragon',
  name: 'Emberfall Cliffs',
  mode: 'foot',
  stages: ['Fire vents open in the cliffs', 'More vents open', 'The air itself burns'],
  blurb: 'Peaks over a lake of lava, linked by rock arches and made for gliding from one to the next. In the air, hold Space to glide and Ctrl to dive; hot air off the fire carries you up.',
  sky: {
    top: '#1a0508',
    mid: '#8a2410',
    bot: '#ff8a3a',
    fog: '#4a1a10',
    near: 120,
    far: 1500,
    sun: [0.3, 0.4, -0.5],
    sunCol: '#ffc4a0',
    sunI: 1.5,
    amb: 0.5,
    hemi: '#6a6c86',
    hemiG: '#3a2018',
    envTop: '#241418',
    envBot: '#ff7a30',
    exp: 1,
    bloom: { t: 1.2, s: 0.28 },
  },
  settings: {
    killY: -43,
    hazardName: 'DRAGONFIRE',
    music: 'dragon',
    homeR: 7,
    fallName: 'THE FIRE',
    pace: { len: 620, r1: 0.34 },
    feature: ['jump', 'wings'],
    dive: true,
  },
  rings: [[-215, 72.4, 0, 1, 0], [215, 72.4, 0, -1, 0]],
});
