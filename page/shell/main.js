import { startHeartbeat } from './heartbeat.js';

// Served by the launcher when the page came over http and the launcher's
// save endpoint answers; opened from a file, the page runs on its own.
async function launcherAnswers() {
  if (!location.protocol.startsWith('http')) return false;
  try {
    const response = await fetch('/api/save', { cache: 'no-store' });
    return response.ok;
  } catch {
    return false;
  }
}

async function boot() {
  const native = await launcherAnswers();
  if (native) startHeartbeat();
  const line = document.getElementById('bootline');
  if (line) line.textContent = native ? 'Ready' : 'Ready (offline)';
  window.__crv = { native };
}

boot();
