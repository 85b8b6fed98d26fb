import { deepFreeze } from '../../base/deepFreeze.js';

// Cinder Vaults: its catalogue row, sky, rules and start rings.
export const catacombsEntry = deepFreeze({
  id: 'catacombs',
  name: 'Cinder Vaults',
  mode: 'foot',
  dark: 1,
  stages: ['More galleries catch fire', 'The fire spreads', 'Fire in every quarter of the maze'],
  blurb: 'A maze of vaulted chambers deep underground, lit only by what burns in its passages. More of them catch as the match runs.',
  sky: {
    top: '#040202',
    mid: '#070303',
    bot: '#0a0403',
    fog: '#0c0503',
    near: 8,
    far: 130,
    sun: [0.2, 1, 0.1],
    sunCol: '#ffb070',
    sunI: 0,
    amb: 0.3,
    hemi: '#7a5a48',
    hemiG: '#3a2418',
    envTop: '#1a0c08',
    envBot: '#0a0504',
    exp: 1,
    bloom: { t: 1.15, s: 0.2 },
  },
  settings: {
    killY: -30,
    hazardName: 'THE FIRE',
    music: 'catacombs',
    homeR: 6,
    pace: { len: 440, r1: 0.42 },
    navLos: true,
  },
  rings: [[-120, 0, 0, 1, 0], [120, 0, 0, -1, 0]],
});
