import { releaseOnEnd } from './nodeRelease.js';

// A drum of pure tone: a sine whose pitch drops fast, struck up to `peak`
// and gone a moment later. The glacier's kick and the islands' timpani.
// `drum`: { from, to (Hz), glide, rise, gone (s) }.
export function pitchDrum(graph, drum, t, peak, into) {
  const { ctx } = graph;
  const osc = ctx.createOscillator();
  const env = ctx.createGain();
  osc.frequency.setValueAtTime(drum.from, t);
  osc.frequency.exponentialRampToValueAtTime(drum.to, t + drum.glide);
  env.gain.setValueAtTime(0.0001, t);
  env.gain.linearRampToValueAtTime(peak, t + drum.rise);
  env.gain.exponentialRampToValueAtTime(0.0001, t + drum.gone);
  osc.connect(env).connect(into);
  releaseOnEnd(graph, osc, [osc, env]);
  osc.start(t);
  osc.stop(t + drum.gone);
}
