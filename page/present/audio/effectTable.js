import { deepFreeze } from '../../base/deepFreeze.js';

// Every sound effect of the game, synthesised: [wave, from Hz, to Hz,
// seconds, volume]. "noise" is the shared noise buffer through a band-pass
// whose centre sweeps instead of a pitch.
export const effectTable = deepFreeze({
  hit: ['square', 220, 90, 0.09, 0.35],
  swing: ['noise', 900, 300, 0.08, 0.2],
  shot: ['square', 900, 200, 0.07, 0.22],
  bow: ['triangle', 500, 160, 0.14, 0.3],
  throw: ['noise', 500, 900, 0.12, 0.18],
  jump: ['sine', 300, 520, 0.1, 0.16],
  grab: ['triangle', 520, 1300, 0.28, 0.45],
  pick: ['sine', 700, 1400, 0.12, 0.3],
  power: ['sawtooth', 300, 1200, 0.25, 0.25],
  heal: ['sine', 500, 900, 0.3, 0.3],
  boom: ['noise', 300, 40, 0.5, 0.6],
  out: ['sawtooth', 500, 60, 0.5, 0.4],
  block: ['square', 1400, 900, 0.06, 0.25],
  clang: ['square', 700, 300, 0.08, 0.25],
  build: ['triangle', 160, 320, 0.2, 0.35],
  dash: ['noise', 400, 1600, 0.2, 0.25],
  squeeze: ['noise', 700, 240, 0.22, 0.1],
  mark: ['sine', 1200, 1200, 0.1, 0.25],
  stage: ['sawtooth', 110, 220, 0.9, 0.4],
  start: ['square', 440, 880, 0.4, 0.35],
  win: ['triangle', 520, 1040, 1.2, 0.5],
  creak: ['sawtooth', 90, 60, 0.6, 0.3],
  roar: ['sawtooth', 70, 40, 1.4, 0.6],
  shield: ['sine', 300, 600, 0.2, 0.3],
  ui: ['sine', 660, 880, 0.05, 0.2],
});

export const effectRules = deepFreeze({
  reach: 70, // m: farther sounds are not played
  falloff: 0.08, // per m: the level is divided by 1 + falloff × distance
  gap: 0.04, // s: the same effect does not start again sooner
  floorHz: 30, // an exponential sweep cannot reach 0, nor go below hearing
  tail: 0.001, // the level every effect decays to at its end
  attack: 0.003, // s from silence to the level
  noiseQ: 0.6, // a broad band: a narrow one leaves too little of the noise to hear
});
