import { disconnectAll } from './nodeRelease.js';

// Every track plays into a gain of its own on the music bus, so a switch
// can fade what is still ringing (cutting it would click) and then take the
// track's fixed nodes apart; notes still due end and release themselves.
export const fade = { constant: 0.08, apart: 600 }; // s, ms

export function trackOut(graph) {
  const out = graph.ctx.createGain();
  out.connect(graph.music);
  return out;
}

// `sources` run for the whole track (beds, modulators) and stop with it.
export function fadeAway(out, now, nodes, sources = []) {
  out.gain.setTargetAtTime(0, now, fade.constant);
  for (const s of sources) s.stop(now + fade.apart / 1000);
  setTimeout(() => disconnectAll([...nodes, out]), fade.apart);
}
