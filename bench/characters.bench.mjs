// Character generation: time and peak memory per model, and the output
// sizes, without touching the committed models.
// usage: node bench/characters.bench.mjs
import { buildCharacter } from '../tools/characters/buildCharacter.js';

const rows = [];
let peak = 0;
const sample = setInterval(() => { peak = Math.max(peak, process.memoryUsage().rss); }, 20);
const t0 = performance.now();
for (const kind of ['man', 'woman']) {
  const t = performance.now();
  const { stats, detail } = await buildCharacter(kind);
  rows.push({ kind, seconds: +((performance.now() - t) / 1000).toFixed(2), meshSeconds: +(detail.ms.mesh / 1000).toFixed(2), kB: +(stats.bytes / 1024).toFixed(1), triangles: stats.triangles, vertices: stats.vertices });
}
clearInterval(sample);
peak = Math.max(peak, process.memoryUsage().rss);
console.table(rows);
console.log(`both: ${((performance.now() - t0) / 1000).toFixed(1)} s, ${(rows.reduce((s, r) => s + r.kB, 0)).toFixed(1)} kB, peak RSS ${(peak / 2 ** 20).toFixed(0)} MB`);
