import { deepFreeze } from '../../base/deepFreeze.js';

// What the step sequencer plays: half-beat steps, four bars of chords
// cycling through the degrees below, a lead varied by the track's own
// pseudo-random sequence, a bass every beat and drums on the beat.
export const genericRules = deepFreeze({
  cutoff: 1800, // Hz, low-pass over every note
  degrees: [0, 3, 1, 4], // chord degree of each bar, in turn
  bar: 16, // steps
  pad: { wave: 'sawtooth', steps: 16, peak: 0.035, chord: [0, 2, 4] },
  lead: { offStep: 0.3, octave: 0.3, plays: 0.75, long: 0.2, longSteps: 3, shortSteps: 1.2, peak: 0.05 },
  bass: { wave: 'sine', steps: 2, peak: 0.11 },
  kick: { cutoff: 180, gain: 0.5 },
  hat: { cutoff: 2500, gain: 0.1 },
  drumSeconds: 0.14,
});

// The seed of a track's sequence: the same track always varies the same way.
export const genericSeed = (track) => track.root * 7;

// The notes and drums of step `c` (from 0), drawing from `next` in a fixed
// order: the off-step gate (odd steps only), the lead's scale index, its
// octave, whether it plays, and its length.
export function genericStep(track, c, next) {
  const { root, scale, lead: wave, drums } = track;
  const r = genericRules;
  const L = scale.length;
  const p = r.degrees[Math.floor(c / r.bar) % r.degrees.length];
  const events = [];
  if (c % r.bar === 0) {
    for (const u of r.pad.chord) {
      const k = p + u;
      const note = root - 12 + scale[k % L] + (k >= L ? 12 : 0);
      events.push({ kind: 'note', wave: r.pad.wave, note, steps: r.pad.steps, peak: r.pad.peak });
    }
  }
  if (c % 2 === 0 || next() < r.lead.offStep) {
    const u = scale[Math.floor(next() * L)] + (next() < r.lead.octave ? 12 : 0);
    if (next() < r.lead.plays) {
      const steps = next() < r.lead.long ? r.lead.longSteps : r.lead.shortSteps;
      events.push({ kind: 'note', wave, note: root + 12 + u, steps, peak: r.lead.peak });
    }
  }
  if (c % 4 === 0) {
    events.push({ kind: 'note', wave: r.bass.wave, note: root - 24 + scale[p % L], steps: r.bass.steps, peak: r.bass.peak });
    if (drums) events.push({ kind: 'drum', ...(c % 8 === 0 ? r.kick : r.hat) });
  }
  return events;
}
