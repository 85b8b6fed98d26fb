import { deepFreeze } from '../../base/deepFreeze.js';

// Neon Dock: its catalogue row, sky, rules and start rings.
export const spaceportEntry = deepFreeze({
  id: 'spaceport',
  name: 'Neon Dock',
  mode: 'foot',
  dark: 1,
  stages: [
    'Street lamps start to fail; more freight',
    'Whole streets go dark',
    'Only the neon is left',
  ],
  blurb: 'A night grid of neon towers. Ships land on whoever stands on their pads, and freight sleds do not stop for anyone.',
  sky: {
    top: '#04040e',
    mid: '#0c0a20',
    bot: '#1a1030',
    fog: '#0c0a1c',
    near: 40,
    far: 520,
    sun: [0.2, 0.9, 0.3],
    sunCol: '#9fb0ff',
    sunI: 0.5,
    amb: 0.5,
    hemi: '#6a72b0',
    hemiG: '#2a2a48',
    envTop: '#2a2a5a',
    envBot: '#141228',
    exp: 1,
    bloom: { t: 1.05, s: 0.32 },
  },
  settings: {
    killY: -30,
    hazardName: 'A FREIGHT SLED',
    music: 'silver',
    homeR: 5,
    pace: { len: 680 },
    navLos: true,
  },
  rings: [[-150, 0, -27, 1, 0], [150, 0, 27, -1, 0]],
});
