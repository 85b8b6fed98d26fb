import { meshJob } from './meshJobs.js';

// Meshing jobs (see meshJobs) run in a worker where the page can start one,
// so a prop or a segment's ground never stalls a frame; the worker's code is
// bundled into the page as text (`__MESH_WORKER__`) and started from a Blob,
// which also works from file://. Without it (Node, tests, a browser that
// refuses the worker) the same jobs run on the page, one per `pump`.

/* global __MESH_WORKER__ */
const bundled = typeof __MESH_WORKER__ === 'string' ? __MESH_WORKER__ : null;

function startWorker(code) {
  if (!code || typeof Worker !== 'function' || typeof Blob !== 'function' || typeof URL?.createObjectURL !== 'function') return null;
  try {
    const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
    return { worker: new Worker(url), url };
  } catch {
    return null;
  }
}

export class MeshSupply {
  constructor(code = bundled) {
    this.waiting = new Map(); // job name → callbacks
    this.queue = []; // [name, course] to run on the page
    this.sent = new Map(); // job name → course, while the worker has it
    const w = startWorker(code);
    this.worker = w?.worker ?? null;
    this.url = w?.url ?? null;
    if (this.worker) {
      this.worker.onmessage = (e) => this.deliver(e.data.name, e.data.parts);
      // A worker that cannot run hands its jobs back to the page.
      this.worker.onerror = (e) => {
        e?.preventDefault?.();
        this.stopWorker();
        for (const [name, course] of this.sent) this.queue.push([name, course]);
        this.sent.clear();
      };
    }
  }

  get threaded() {
    return this.worker !== null;
  }

  // Asks for job `name`; `done(parts)` runs once its buffers are on the page
  // (parts null for a job that failed). Asking again while it runs only adds
  // the callback.
  ask(name, done, course = null) {
    const list = this.waiting.get(name);
    if (list) {
      list.push(done);
      return;
    }
    this.waiting.set(name, [done]);
    if (this.worker) {
      this.sent.set(name, course);
      this.worker.postMessage({ name, course });
    } else this.queue.push([name, course]);
  }

  busy() {
    return this.waiting.size > 0;
  }

  // The page-side path: runs one queued job; true when it ran one.
  pump() {
    const job = this.queue.shift();
    if (!job) return false;
    let parts = null;
    try {
      parts = meshJob(job[0], job[1]);
    } catch {
      parts = null;
    }
    this.deliver(job[0], parts);
    return true;
  }

  deliver(name, parts) {
    this.sent.delete(name);
    const list = this.waiting.get(name);
    if (!list) return;
    this.waiting.delete(name);
    for (const done of list) done(parts);
  }

  stopWorker() {
    this.worker?.terminate();
    if (this.url) URL.revokeObjectURL(this.url);
    this.worker = null;
    this.url = null;
  }

  dispose() {
    this.stopWorker();
    this.waiting.clear();
    this.queue.length = 0;
    this.sent.clear();
  }
}
