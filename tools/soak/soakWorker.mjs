// A worker of the soak pool: plays the matches it is sent, one at a time,
// and posts each one's record back.
import { parentPort } from 'node:worker_threads';
import { registerTestWorlds } from '../../page/worlds/testWorlds.js';
import '../../page/worlds/registerWorlds.js';
import { soakMatch } from './soakMatch.mjs';

registerTestWorlds();
parentPort.on('message', (job) => {
  try {
    parentPort.postMessage({ job, rec: soakMatch(job) });
  } catch (e) {
    parentPort.postMessage({ job, error: String(e?.stack ?? e) });
  }
});
parentPort.postMessage({ ready: true });
