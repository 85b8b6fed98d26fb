import { deepFreeze } from '../../base/deepFreeze.js';

// The islands' track: four bars of string chords under a two-voice string
// melody, timpani on the strong beats and a rising roll closing each
// fourth bar. Fully determined by the bar number.
export const orchestralRules = deepFreeze({
  tempo: 76, // beats per minute; one step is a bar of four beats
  beats: 4,
  cutoff: { hz: 1500, q: 0.4 },
  chords: [[38, 45, 50, 53, 57], [34, 41, 46, 50, 53], [36, 43, 48, 52, 55], [33, 40, 45, 49, 52]],
  melody: [62, 65, 69, 67, 65, 62, 64, 60],
  chord: { beats: 4.1, peak: 0.022 },
  tune: [{ at: 0, shift: 0, beats: 2, peak: 0.03 }, { at: 2, shift: 3, beats: 2, peak: 0.026 }],
  strings: { cents: [-7, 0, 6], vibrato: 5.2, depth: 0.004, rise: 0.5, riseShare: 0.3, hold: 0.75, end: 0.0001 },
  timpani: { from: 78, to: 40, glide: 0.3, rise: 0.015, gone: 0.7 }, // Hz, Hz, s, s, s
  hits: [{ at: 0, peak: 0.55 }, { at: 1.5, peak: 0.3 }, { at: 2, peak: 0.5 }],
  roll: [{ at: 3, peak: 0.22 }, { at: 3.25, peak: 0.3 }, { at: 3.5, peak: 0.38 }, { at: 3.75, peak: 0.46 }],
});

// Everything bar `a` plays, each at a beat offset within the bar.
export function orchestralBar(a) {
  const r = orchestralRules;
  const events = [];
  for (const note of r.chords[a % r.chords.length]) {
    events.push({ kind: 'strings', at: 0, note, beats: r.chord.beats, peak: r.chord.peak });
  }
  for (const t of r.tune) {
    const note = r.melody[(a + t.shift) % r.melody.length] + 12;
    events.push({ kind: 'strings', at: t.at, note, beats: t.beats, peak: t.peak });
  }
  const drums = a % 4 === 3 ? [...r.hits, ...r.roll] : r.hits;
  for (const d of drums) events.push({ kind: 'timpani', at: d.at, peak: d.peak });
  return events;
}
