import { bedRules, birdChirps } from './bedRules.js';
import { releaseOnEnd } from './nodeRelease.js';
import { playNote } from './playNote.js';

// The hangar alarm: twelve two-tone beeps, each a square with a sawtooth a
// few hertz above it for a rough buzz.
export function alarm(graph) {
  const a = bedRules.alarm;
  const t0 = graph.ctx.currentTime + a.lead;
  for (let i = 0; i < a.beeps; i++) {
    const t = t0 + i * a.gap;
    const k = i % a.tones.length;
    playNote(graph, 'square', a.tones[k], t, a.seconds, a.peak, graph.fx);
    playNote(graph, 'sawtooth', a.buzz[k], t, a.seconds, a.buzzPeak, graph.fx);
  }
}

// A mech powering up: a sawtooth gliding up through a low-pass.
export function whine(graph) {
  const { ctx } = graph;
  const w = bedRules.whine;
  const t = ctx.currentTime;
  const osc = ctx.createOscillator();
  const low = ctx.createBiquadFilter();
  const gain = ctx.createGain();
  osc.type = 'sawtooth';
  osc.frequency.setValueAtTime(w.from, t);
  osc.frequency.exponentialRampToValueAtTime(w.to, t + w.glide);
  low.type = 'lowpass';
  low.frequency.value = w.cutoff;
  gain.gain.setValueAtTime(0.0001, t);
  gain.gain.linearRampToValueAtTime(w.peak, t + w.rise);
  gain.gain.exponentialRampToValueAtTime(0.001, t + w.gone);
  osc.connect(low).connect(gain).connect(graph.fx);
  releaseOnEnd(graph, osc, [osc, low, gain]);
  osc.start(t);
  osc.stop(t + w.gone);
}

// A few bird chirps: each a quick rise in pitch and a fall below where it
// started, under a short swell.
export function birds(graph, random = Math.random) {
  const { ctx } = graph;
  const b = bedRules.birds;
  const t0 = ctx.currentTime + b.lead;
  for (const { at, hz } of birdChirps(random)) {
    const t = t0 + at;
    const osc = ctx.createOscillator();
    const gain = ctx.createGain();
    osc.frequency.setValueAtTime(hz, t);
    osc.frequency.linearRampToValueAtTime(hz * b.up, t + b.upAt);
    osc.frequency.linearRampToValueAtTime(hz * b.down, t + b.downAt);
    gain.gain.setValueAtTime(0, t);
    gain.gain.linearRampToValueAtTime(b.peak, t + b.peakAt);
    gain.gain.linearRampToValueAtTime(0, t + b.quietAt);
    osc.connect(gain).connect(graph.fx);
    releaseOnEnd(graph, osc, [osc, gain]);
    osc.start(t);
    osc.stop(t + b.quietAt + 0.01);
  }
}
