import { deepFreeze } from '../../base/deepFreeze.js';

// Whiteout Run: its catalogue row, sky, rules and start rings.
export const whiteEntry = deepFreeze({
  id: 'white',
  name: 'Whiteout Run',
  mode: 'board',
  shown: 1,
  finish: 'snow',
  stages: [
    'The sun begins to set and the glacier cracks',
    'The cliffs darken and the frozen beasts stir',
    'The beasts break out of the ice',
  ],
  blurb: 'A glacier that never ends, raced on hoverboards. Hold both Artifacts for eight seconds to win while the ice splits and the monuments fall. W is your front heel, S your back heel; look up to climb and down to dive; Ctrl crouches for speed. There is no turning back.',
  sky: {
    top: '#5c33a0',
    mid: '#fa73a0',
    bot: '#ffc85a',
    fog: '#e9bcc4',
    near: 380,
    far: 5200,
    sun: [0.8, 0.4, 0.45],
    sunCol: '#fff0dd',
    sunI: 2.8,
    amb: 0.5,
    envTop: '#8a5ac8',
    envBot: '#ffc890',
    dark: { top: '#2a1440', bot: '#ff8a4a', fog: '#e89a6a' },
  },
  settings: {
    killY: -900,
    hazardName: 'THE ICE',
    music: 'white',
    homeR: 6,
    pace: { len: 1200, pat: 8, r1: 0.3 },
    feature: ['lightning', 'speed'],
    centreMap: true,
  },
});
