import { midiHz } from './midiHz.js';
import { releaseOnEnd } from './nodeRelease.js';
import { orchestralBar, orchestralRules } from './orchestralScore.js';
import { pitchDrum } from './pitchDrum.js';
import { StepClock } from './stepClock.js';
import { fadeAway, trackOut } from './trackOut.js';

// A string voice: three detuned saws, each with its own vibrato, under one
// swell that rises, holds and falls away linearly.
function strings(graph, f, t, seconds, peak, into) {
  const { ctx } = graph;
  const s = orchestralRules.strings;
  const end = t + seconds;
  const env = ctx.createGain();
  env.gain.setValueAtTime(0.0001, t);
  env.gain.linearRampToValueAtTime(peak, t + Math.min(s.rise, s.riseShare * seconds));
  env.gain.setValueAtTime(peak, t + s.hold * seconds);
  env.gain.linearRampToValueAtTime(s.end, end);
  env.connect(into);
  const nodes = [env];
  const sources = [];
  for (const cents of s.cents) {
    const osc = ctx.createOscillator();
    const lfo = ctx.createOscillator();
    const depth = ctx.createGain();
    osc.type = 'sawtooth';
    osc.frequency.value = f;
    osc.detune.value = cents;
    lfo.frequency.value = s.vibrato;
    depth.gain.value = s.depth * f;
    lfo.connect(depth).connect(osc.frequency);
    osc.connect(env);
    nodes.push(osc, lfo, depth);
    sources.push(osc, lfo);
  }
  releaseOnEnd(graph, sources[0], nodes);
  for (const src of sources) {
    src.start(t);
    src.stop(end + 0.02);
  }
}

// The islands' track from `start`, a bar per step; 150 ms wakes fill 0.6 s
// ahead (a bar is long, so it is laid down whole).
export function orchestralTrack(graph, start) {
  const r = orchestralRules;
  const beat = 60 / r.tempo;
  const out = trackOut(graph);
  const filter = graph.ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.value = r.cutoff.hz;
  filter.Q.value = r.cutoff.q;
  filter.connect(out);
  const clock = new StepClock(start + 0.1, r.beats * beat);
  const onStep = (a, t) => {
    for (const e of orchestralBar(a)) {
      const at = t + e.at * beat;
      if (e.kind === 'timpani') pitchDrum(graph, r.timpani, at, e.peak, out);
      else strings(graph, midiHz(e.note), at, e.beats * beat, e.peak, filter);
    }
  };
  return {
    wake: 150,
    ahead: 0.6,
    fill: (now, until) => clock.take(now, until, onStep),
    stop: (now) => fadeAway(out, now, [filter]),
  };
}
