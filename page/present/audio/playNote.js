import { releaseOnEnd } from './nodeRelease.js';

// One enveloped oscillator note: from near silence up to `peak` in 20 ms,
// then an exponential fall to 0.001 at `t + seconds`; the oscillator runs
// 50 ms past that so the tail is not cut.
export function playNote(graph, wave, frequency, t, seconds, peak, destination) {
  const { ctx } = graph;
  const end = t + Math.max(seconds, 0.03);
  const osc = ctx.createOscillator();
  const gain = ctx.createGain();
  osc.type = wave;
  osc.frequency.setValueAtTime(frequency, t);
  gain.gain.setValueAtTime(0.0001, t);
  gain.gain.linearRampToValueAtTime(peak, t + 0.02);
  gain.gain.exponentialRampToValueAtTime(0.001, end);
  osc.connect(gain).connect(destination);
  releaseOnEnd(graph, osc, [osc, gain]);
  osc.start(t);
  osc.stop(end + 0.05);
}
