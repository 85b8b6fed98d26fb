import { deepFreeze } from '../../base/deepFreeze.js';

// The glacier's own track: a soft kick on every beat, bells drawn from a
// wide pentatonic scale through a long echo, a low bell every two bars, over
// a bed of filtered wind-like noise.
export const snowRules = deepFreeze({
  tempo: 92, // beats per minute; one step is half a beat
  seed: 977,
  scale: [0, 2, 7, 9, 14, 16, 19],
  echo: { beats: 0.75, feedback: 0.46 },
  ambient: { hz: 520, q: 0.7, swing: 260, rate: 0.07, gain: 0.06 }, // Hz, –, Hz, Hz, –
  bell: { overtone: 2.756, overGain: 0.3, rise: 0.006, end: 0.0001 }, // ×f, –, s, –
  kick: { from: 62, to: 36, glide: 0.22, peak: 0.5, rise: 0.012, gone: 0.34 }, // Hz, Hz, s, –, s, s
  high: { chance: 0.42, root: 71, seconds: 1.8, peak: 0.07 },
  low: { every: 16, root: 47, span: 3, seconds: 4.5, peak: 0.06 },
});

// The kick and bells of step `c`; the draws: whether a high bell rings, its
// note, then (every 16 steps) the low bell's note.
export function snowStep(c, next) {
  const r = snowRules;
  const events = [];
  if (c % 2 === 0) events.push({ kind: 'kick' });
  if (next() < r.high.chance) {
    const note = r.high.root + r.scale[Math.floor(next() * r.scale.length)];
    events.push({ kind: 'bell', note, seconds: r.high.seconds, peak: r.high.peak });
  }
  if (c % r.low.every === 0) {
    const note = r.low.root + r.scale[Math.floor(next() * r.low.span)];
    events.push({ kind: 'bell', note, seconds: r.low.seconds, peak: r.low.peak });
  }
  return events;
}
