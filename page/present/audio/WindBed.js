import { bedRules } from './bedRules.js';
import { releaseOnEnd } from './nodeRelease.js';
import { sweptNoise } from './sweptNoise.js';

// The howl of a stormy world: the noise through a narrow band-pass swept
// slowly up and down, over a low rumble, into one gain on the effects bus
// that eases toward the world's level.
export class WindBed {
  constructor(graph) {
    const { ctx } = graph;
    const w = bedRules.wind;
    const howl = sweptNoise(graph, w);
    const low = ctx.createBiquadFilter();
    const lowGain = ctx.createGain();
    const gain = ctx.createGain();
    low.type = 'lowpass';
    low.frequency.value = w.rumble;
    lowGain.gain.value = w.rumbleGain;
    gain.gain.value = 0;
    howl.band.connect(gain);
    howl.src.connect(low).connect(lowGain).connect(gain);
    gain.connect(graph.fx);
    releaseOnEnd(graph, howl.src, [...howl.nodes, low, lowGain, gain]);
    const now = ctx.currentTime;
    for (const source of howl.sources) source.start(now);
    this.ctx = ctx;
    this.gain = gain;
    this.sources = howl.sources;
    this.target = 0;
  }

  // Called every frame; only a real change is written, so the gain's list
  // of scheduled moves does not grow by one each frame.
  level(level) {
    const w = bedRules.wind;
    const target = Math.max(0, level) * w.scale;
    if (Math.abs(target - this.target) < 0.002) return;
    this.target = target;
    this.gain.gain.setTargetAtTime(target, this.ctx.currentTime, w.constant);
  }

  // Fades out; the nodes come apart when the sources stop.
  release() {
    const w = bedRules.wind;
    const now = this.ctx.currentTime;
    this.gain.gain.setTargetAtTime(0, now, w.constant);
    for (const s of this.sources) s.stop(now + w.release);
  }
}
