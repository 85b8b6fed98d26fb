import { midiHz } from './midiHz.js';
import { musicRng } from './musicRng.js';
import { pitchDrum } from './pitchDrum.js';
import { releaseOnEnd } from './nodeRelease.js';
import { snowRules, snowStep } from './snowScore.js';
import { StepClock } from './stepClock.js';
import { sweptNoise } from './sweptNoise.js';
import { fadeAway, trackOut } from './trackOut.js';

// A bell: a sine and a softer inharmonic partial, struck and left to ring.
function bell(graph, f, t, seconds, peak, into) {
  const { ctx } = graph;
  const b = snowRules.bell;
  const end = t + seconds;
  const low = ctx.createOscillator();
  const high = ctx.createOscillator();
  const over = ctx.createGain();
  const env = ctx.createGain();
  low.frequency.value = f;
  high.frequency.value = f * b.overtone;
  over.gain.value = b.overGain;
  env.gain.setValueAtTime(0.0001, t);
  env.gain.linearRampToValueAtTime(peak, t + b.rise);
  env.gain.exponentialRampToValueAtTime(b.end, end);
  low.connect(env);
  high.connect(over).connect(env);
  env.connect(into);
  releaseOnEnd(graph, low, [low, high, over, env]);
  for (const o of [low, high]) {
    o.start(t);
    o.stop(end + 0.02);
  }
}

// The glacier's track from `start`: bells into an echo, kicks dry, over an
// ambient bed of slowly swept noise; 100 ms wakes fill 0.3 s ahead.
export function snowTrack(graph, start) {
  const { ctx } = graph;
  const r = snowRules;
  const beat = 60 / r.tempo;
  const out = trackOut(graph);

  const notes = ctx.createGain();
  const delay = ctx.createDelay(2);
  const feedback = ctx.createGain();
  delay.delayTime.value = r.echo.beats * beat;
  feedback.gain.value = r.echo.feedback;
  notes.connect(out);
  notes.connect(delay);
  delay.connect(feedback).connect(delay);
  delay.connect(out);

  const bed = sweptNoise(graph, r.ambient);
  const bedGain = ctx.createGain();
  bedGain.gain.value = r.ambient.gain;
  bed.band.connect(bedGain).connect(out);
  for (const source of bed.sources) source.start(start);

  const clock = new StepClock(start + 0.1, beat / 2);
  const next = musicRng(r.seed);
  const onStep = (c, t) => {
    for (const e of snowStep(c, next)) {
      if (e.kind === 'kick') pitchDrum(graph, r.kick, t, r.kick.peak, out);
      else bell(graph, midiHz(e.note), t, e.seconds, e.peak, notes);
    }
  };
  return {
    wake: 100,
    ahead: 0.3,
    fill: (now, until) => clock.take(now, until, onStep),
    stop: (now) => fadeAway(out, now, [notes, delay, feedback, ...bed.nodes, bedGain], bed.sources),
  };
}
