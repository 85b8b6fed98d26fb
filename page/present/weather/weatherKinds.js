import { deepFreeze } from '../../base/deepFreeze.js';

// What falls (or rises) around the camera, by the world's `weather` field.
export const weatherKinds = deepFreeze({
  rain: { colour: '#aecbe8', size: 0.12, speed: -34 }, // size m, speed m/s (up is +)
  snow: { colour: '#ffffff', size: 0.2, speed: -5 },
  bubbles: { colour: '#bff7ff', size: 0.16, speed: 3 },
});

export const weatherOpacity = 0.7;
