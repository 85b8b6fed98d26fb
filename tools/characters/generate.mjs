// Writes page/actors/models/man.glb, woman.glb and stamp.json.
// usage: node tools/characters/generate.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { Worker } from 'node:worker_threads';
import { sourceHash } from './sourceHash.js';

export const MODEL_DIR = new URL('../../page/actors/models/', import.meta.url).pathname;
export const KINDS = Object.freeze(['man', 'woman']);

const build = (kind) => new Promise((resolve, reject) => {
  const w = new Worker(new URL('./buildWorker.js', import.meta.url), { workerData: { kind } });
  w.once('message', resolve);
  w.once('error', reject);
  w.once('exit', (code) => { if (code !== 0) reject(new Error(`${kind} build stopped with code ${code}`)); });
});

export async function generate(dir = MODEL_DIR) {
  mkdirSync(dir, { recursive: true });
  const t0 = performance.now();
  const built = await Promise.all(KINDS.map(build));
  const models = {};
  KINDS.forEach((kind, i) => {
    const { glb, stats, detail } = built[i];
    writeFileSync(join(dir, kind + '.glb'), glb);
    models[kind] = stats;
    console.log(kind, JSON.stringify({ ...stats, ...detail }));
  });
  // the stamp goes last: a run cut short leaves the old stamp, so the next
  // ensure regenerates
  writeFileSync(join(dir, 'stamp.json'), JSON.stringify({ hash: sourceHash(), models }, null, 1) + '\n');
  console.log(`characters generated in ${((performance.now() - t0) / 1000).toFixed(1)} s`);
}

if (import.meta.url === `file://${process.argv[1]}`) await generate();
