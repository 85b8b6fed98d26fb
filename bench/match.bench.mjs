// Match tick cost on the flat test world: a full 5 v 5 with one scripted
// human, from construction through the count-down into play. Prints
// construction time, tick mean and 99th percentile, and the checksum cost.
import { Match } from '../page/match/Match.js';
import { checksum } from '../page/match/checksum.js';
import { applyInput } from '../page/shell/InputFrame.js';
import { registerTestWorlds } from '../page/worlds/testWorlds.js';

registerTestWorlds();
const ticks = 3600;
const ms = (t0) => Number(process.hrtime.bigint() - t0) / 1e6;

let t0 = process.hrtime.bigint();
const m = new Match(null, { mode: 'quick', world: 'test-flat', seed: 7, player: { name: 'Bench', role: 'thief', look: {} } });
const build = ms(t0);
m.begin();
const times = new Float64Array(ticks);
const frame = [1, 0, 0, 0, 0, 0, 0, 4, -1];
for (let k = 0; k < ticks; k++) {
  frame[2] = -Math.PI / 2 + Math.sin(k / 50);
  frame[7] = k % 45 === 0 ? 68 : 4;
  applyInput(m.human, frame);
  t0 = process.hrtime.bigint();
  m.update(1 / 60);
  times[k] = ms(t0);
}
const sorted = Float64Array.from(times).sort();
const mean = times.reduce((s, v) => s + v, 0) / ticks;
t0 = process.hrtime.bigint();
let h = 0;
for (let i = 0; i < 10000; i++) h = checksum(m);
const sum = (ms(t0) / 10000) * 1000;
console.log(`construction ${build.toFixed(1)} ms (${m.actors.length} actors)`);
console.log(`tick mean ${mean.toFixed(4)} ms  p99 ${sorted[Math.floor(0.99 * ticks)].toFixed(4)} ms  max ${sorted[ticks - 1].toFixed(3)} ms over ${ticks} ticks`);
console.log(`checksum ${sum.toFixed(2)} µs per call (${h})`);
