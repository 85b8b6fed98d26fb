import { deepFreeze } from '../../base/deepFreeze.js';

// The tracks of the step-sequenced generator: root (MIDI note), scale
// (semitones above the root), tempo (beats per minute), lead wave, drums.
export const musicTable = deepFreeze({
  menu: { root: 52, scale: [0, 3, 7, 10, 14], tempo: 76, lead: 'triangle', drums: false },
  training: { root: 57, scale: [0, 4, 7, 11], tempo: 84, lead: 'sine', drums: false },
  city: { root: 43, scale: [0, 3, 5, 7, 10], tempo: 70, lead: 'triangle', drums: false },
  silver: { root: 40, scale: [0, 3, 6, 7, 10], tempo: 128, lead: 'square', drums: true },
  sky: { root: 55, scale: [0, 2, 4, 7, 9], tempo: 96, lead: 'triangle', drums: false },
  tower: { root: 45, scale: [0, 1, 5, 7, 8], tempo: 92, lead: 'square', drums: true },
  eight: { root: 57, scale: [0, 4, 7, 12, 16, 19], tempo: 156, lead: 'square', drums: true },
  dragon: { root: 47, scale: [0, 1, 4, 7, 8], tempo: 138, lead: 'sawtooth', drums: true },
  catacombs: { root: 38, scale: [0, 1, 3, 6, 7], tempo: 68, lead: 'triangle', drums: true },
});

// Tracks that have a generator of their own instead of a row above.
export const ownTracks = deepFreeze({ white: 'snow', isles: 'orchestral' });

// Which generator plays a track id: "generic", "snow", "orchestral", or
// null for an id that names no track (it plays nothing).
export function trackKind(id) {
  if (Object.hasOwn(ownTracks, id)) return ownTracks[id];
  if (Object.hasOwn(musicTable, id)) return 'generic';
  return null;
}
