import { deepFreeze } from '../../base/deepFreeze.js';

// The special sound beds worlds call for. Hz, seconds, levels.
export const bedRules = deepFreeze({
  wind: { hz: 1100, q: 14, swing: 420, rate: 0.17, rumble: 320, rumbleGain: 0.5, scale: 0.5, constant: 0.5, release: 2.5 },
  alarm: { beeps: 12, gap: 0.35, lead: 0.02, seconds: 0.33, tones: [960, 640], buzz: [965, 643], peak: 0.16, buzzPeak: 0.1 },
  whine: { from: 90, to: 1300, glide: 2.2, cutoff: 1800, rise: 0.5, peak: 0.1, gone: 2.6 },
  birds: { least: 3, most: 5, gap: 0.16, jitter: 0.05, low: 2300, high: 3200, up: 1.35, upAt: 0.05, down: 0.9, downAt: 0.11,
    peak: 0.02, peakAt: 0.02, quietAt: 0.12, lead: 0.02 },
});

// A burst of three to five chirps: offsets from the first (s) and pitches
// (Hz), drawn from `random` (any source: sound never feeds the match).
export function birdChirps(random) {
  const b = bedRules.birds;
  const count = b.least + Math.min(b.most - b.least, Math.floor(random() * (b.most - b.least + 1)));
  const chirps = [];
  let at = 0;
  for (let i = 0; i < count; i++) {
    if (i > 0) at += b.gap + random() * b.jitter;
    chirps.push({ at, hz: b.low + random() * (b.high - b.low) });
  }
  return chirps;
}
