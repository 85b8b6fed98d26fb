import { noiseBuffer } from './noiseBuffer.js';

// One master gain to the speakers with an effects bus and a music bus into
// it. A setting that is not a number (a damaged save) is silence, not an
// error on every gain.
const level = (v) => (Number.isFinite(v) && v > 0 ? v : 0);

export function busLevels(settings) {
  return { master: level(settings?.master), sfx: level(settings?.sfx), music: level(settings?.music) * 0.5 };
}

export function makeGraph(ctx) {
  const master = ctx.createGain();
  const fx = ctx.createGain();
  const music = ctx.createGain();
  master.connect(ctx.destination);
  fx.connect(master);
  music.connect(master);
  return { ctx, master, fx, music, noise: noiseBuffer(ctx), live: 0 };
}

export function applyVolumes(graph, settings) {
  const v = busLevels(settings);
  graph.master.gain.value = v.master;
  graph.fx.gain.value = v.sfx;
  graph.music.gain.value = v.music;
}
