// The cost of a long, heavy fight: a 5 v 5 on the flat test world where every
// seat attacks every tick and uses its skills and power-ups on a rhythm.
// Prints the tick time (mean and 99th percentile) and, run with
// `node --expose-gc`, the heap after 6,000 and after 60,000 ticks of play:
// equal when shots, marbles and effects are pooled rather than left behind.
//
//   node --expose-gc bench/combat.bench.mjs [ticks]
import { Match } from '../page/match/Match.js';
import { brawl } from '../page/match/combat/brawl.js';
import { registerTestWorlds } from '../page/worlds/testWorlds.js';

registerTestWorlds();
const ticks = Number(process.argv[2] ?? 60000);
const early = Math.min(6000, ticks);
const ns = () => process.hrtime.bigint();

function heapMB() {
  globalThis.gc?.();
  globalThis.gc?.();
  return process.memoryUsage().heapUsed / 2 ** 20;
}

const m = brawl(new Match(null, { mode: 'watch', size: 5, world: 'test-flat', seed: 11 }));
m.begin();
while (m.state !== 'play') m.update(1 / 60);
const times = new Float64Array(ticks);
let heapEarly = 0;
let shotsMax = 0;
for (let k = 0; k < ticks; k++) {
  const t0 = ns();
  m.update(1 / 60);
  times[k] = Number(ns() - t0) / 1e6;
  if (m.projs.length > shotsMax) shotsMax = m.projs.length;
  if (k === early - 1) heapEarly = heapMB();
}
const heapLate = heapMB();
const sorted = Float64Array.from(times).sort();
const mean = times.reduce((s, v) => s + v, 0) / ticks;
const outs = m.actors.reduce((s, a) => s + a.stats.out, 0);
const finite = m.actors.every((a) => Number.isFinite(a.pos.x + a.pos.y + a.pos.z + a.life));
console.log(`${m.actors.length} actors, ${ticks} ticks of play (${(ticks / 3600).toFixed(1)} min), state ${m.state}`);
console.log(`tick mean ${mean.toFixed(4)} ms  p99 ${sorted[Math.floor(0.99 * ticks)].toFixed(4)} ms  max ${sorted[ticks - 1].toFixed(3)} ms`);
console.log(`strike-outs ${outs}  most shots in flight ${shotsMax}  marbles ${m.marbles.length}  built ${m.world.built.length}  all finite ${finite}`);
if (globalThis.gc) console.log(`heap after ${early} ticks ${heapEarly.toFixed(2)} MB, after ${ticks} ${heapLate.toFixed(2)} MB`);
else console.log('heap figures need node --expose-gc');
m.dispose();
