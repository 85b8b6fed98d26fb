import { effectRules } from './effectTable.js';
import { releaseOnEnd } from './nodeRelease.js';

// One effect of the table at `level`, starting at `t`: an oscillator whose
// pitch sweeps, or the noise through a band-pass whose centre sweeps, both
// exponentially over the effect's length, under a gain that decays
// exponentially from `level` into the effects bus.
export function playEffect(graph, [wave, from, to, seconds], level, t) {
  const { ctx } = graph;
  const end = t + seconds;
  const gain = ctx.createGain();
  // A few milliseconds to reach the level: a square wave switched on at
  // full height clicks.
  gain.gain.setValueAtTime(0, t);
  gain.gain.linearRampToValueAtTime(level, t + effectRules.attack);
  gain.gain.exponentialRampToValueAtTime(effectRules.tail, end);
  gain.connect(graph.fx);
  let source;
  let sweep;
  let nodes;
  if (wave === 'noise') {
    source = ctx.createBufferSource();
    source.buffer = graph.noise;
    source.loop = true;
    const band = ctx.createBiquadFilter();
    band.type = 'bandpass';
    band.Q.value = effectRules.noiseQ;
    source.connect(band).connect(gain);
    sweep = band.frequency;
    nodes = [source, band, gain];
  } else {
    source = ctx.createOscillator();
    source.type = wave;
    source.connect(gain);
    sweep = source.frequency;
    nodes = [source, gain];
  }
  sweep.setValueAtTime(from, t);
  sweep.exponentialRampToValueAtTime(Math.max(effectRules.floorHz, to), end);
  releaseOnEnd(graph, source, nodes);
  source.start(t);
  source.stop(end);
}
