// Builds one character on a worker thread: the two models share nothing,
// so generating them side by side halves the wait.
import { parentPort, workerData } from 'node:worker_threads';
import { buildCharacter } from './buildCharacter.js';

const { glb, stats, detail } = await buildCharacter(workerData.kind);
parentPort.postMessage({ glb, stats, detail }, [glb.buffer]);
