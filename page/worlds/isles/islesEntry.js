import { deepFreeze } from '../../base/deepFreeze.js';

// Driftcrown Isles: its catalogue row, sky, rules and start rings.
export const islesEntry = deepFreeze({
  id: 'isles',
  name: 'Driftcrown Isles',
  mode: 'foot',
  shown: 1,
  allstar: 1,
  finish: 'scale',
  stages: [
    'The storm sweeps in and the sun vanishes',
    'Rain turns every surface slick',
    'Thunder cracks overhead',
  ],
  blurb: 'Twenty kinds of island float over a warm lagoon. Ground you linger on starts to give, so keep moving, and mind the sky: a storm is on its way.',
  sky: {
    top: '#2b68c9',
    bot: '#bfe3ff',
    fog: '#9ebcda',
    near: 500,
    far: 6500,
    sun: [-0.45, 0.62, 0.64],
    sunCol: '#fff4e2',
    sunI: 3,
    amb: 0.5,
    envTop: '#4f8fe0',
    envBot: '#dfeaf5',
  },
  settings: {
    killY: -70,
    hazardName: 'THE STORM',
    music: 'isles',
    homeR: 6,
    fallName: 'THE LAGOON',
    pace: { len: 720, r1: 0.34 },
    feature: ['lightning'],
    rare: [],
    leave: 0.8,
    twoMax: 5,
  },
  rings: [[-230, null, 0, 1, 0], [230, null, 0, -1, 0]],
});
