import { effectRules } from './effectTable.js';
import { genericRules, genericSeed, genericStep } from './genericScore.js';
import { midiHz } from './midiHz.js';
import { musicRng } from './musicRng.js';
import { playNote } from './playNote.js';
import { releaseOnEnd } from './nodeRelease.js';
import { StepClock } from './stepClock.js';
import { fadeAway, trackOut } from './trackOut.js';

// A drum hit: a burst of the noise through a low-pass, decaying fast.
function drum(graph, { cutoff, gain: peak }, t, out) {
  const { ctx } = graph;
  const end = t + genericRules.drumSeconds;
  const src = ctx.createBufferSource();
  const low = ctx.createBiquadFilter();
  const gain = ctx.createGain();
  src.buffer = graph.noise;
  low.type = 'lowpass';
  low.frequency.value = cutoff;
  gain.gain.setValueAtTime(peak, t);
  gain.gain.exponentialRampToValueAtTime(effectRules.tail, end);
  src.connect(low).connect(gain).connect(out);
  releaseOnEnd(graph, src, [src, low, gain]);
  src.start(t);
  src.stop(end);
}

// The step sequencer for a track of the music table, from `start` on the
// audio clock: the scheduler wakes every 100 ms and fills 0.3 s ahead.
export function genericTrack(graph, track, start) {
  const out = trackOut(graph);
  const filter = graph.ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.value = genericRules.cutoff;
  filter.connect(out);
  const step = 60 / track.tempo / 2;
  const clock = new StepClock(start + 0.1, step);
  const next = musicRng(genericSeed(track));
  const onStep = (c, t) => {
    for (const e of genericStep(track, c, next)) {
      if (e.kind === 'drum') drum(graph, e, t, out);
      else playNote(graph, e.wave, midiHz(e.note), t, e.steps * step, e.peak, filter);
    }
  };
  return {
    wake: 100,
    ahead: 0.3,
    fill: (now, until) => clock.take(now, until, onStep),
    stop: (now) => fadeAway(out, now, [filter]),
  };
}
