import { jobBuffers, meshJob } from './meshJobs.js';

// The worker that meshes props and beasts away from the page's frame loop.
// Bundled on its own and started from a Blob, so the page stays one file.
// Message in: { name, course } (see meshJob); out: { name, parts } with the
// buffers transferred (parts null when the job failed or meant nothing).

self.onmessage = (e) => {
  const { name, course } = e.data ?? {};
  let parts = null;
  try {
    parts = meshJob(name, course);
  } catch {
    parts = null;
  }
  self.postMessage({ name, parts }, parts ? jobBuffers(parts) : []);
};
