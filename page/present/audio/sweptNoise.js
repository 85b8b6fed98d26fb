// The looping noise through a band-pass whose centre a slow sine swings up
// and down: the wind's howl and the glacier track's bed. Connect `band`
// onward and start both sources. `sweep`: { hz, q, swing (Hz), rate (Hz) }.
export function sweptNoise(graph, { hz, q, swing, rate }) {
  const { ctx } = graph;
  const src = ctx.createBufferSource();
  const band = ctx.createBiquadFilter();
  const lfo = ctx.createOscillator();
  const depth = ctx.createGain();
  src.buffer = graph.noise;
  src.loop = true;
  band.type = 'bandpass';
  band.frequency.value = hz;
  band.Q.value = q;
  lfo.frequency.value = rate;
  depth.gain.value = swing;
  lfo.connect(depth).connect(band.frequency);
  src.connect(band);
  return { src, band, sources: [src, lfo], nodes: [src, band, lfo, depth] };
}
