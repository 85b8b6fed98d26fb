// Tells the launcher that a page still runs. The launcher ends five minutes
// after the last call, so a missed beat or a failed request is harmless and
// ignored.
export const heartbeatPeriodMs = 4000;

export function startHeartbeat({ fetch = globalThis.fetch, setInterval = globalThis.setInterval,
  clearInterval = globalThis.clearInterval, period = heartbeatPeriodMs } = {}) {
  const beat = () => {
    try {
      Promise.resolve(fetch('/api/ping', { cache: 'no-store' })).catch(() => {});
    } catch {
      // fetch itself can throw synchronously in odd embeddings; still ignored
    }
  };
  const timer = setInterval(beat, period);
  return () => clearInterval(timer);
}
