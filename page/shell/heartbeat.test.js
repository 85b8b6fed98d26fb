import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startHeartbeat, heartbeatPeriodMs } from './heartbeat.js';

function fakeTimers() {
  const timers = new Map();
  let next = 1;
  return {
    setInterval: (fn, ms) => (timers.set(next, { fn, ms }), next++),
    clearInterval: (id) => timers.delete(id),
    tick: () => [...timers.values()].forEach((t) => t.fn()),
    timers,
  };
}

test('beats on its period and stops when asked', () => {
  const clock = fakeTimers();
  const calls = [];
  const stop = startHeartbeat({ ...clock, fetch: (url, options) => (calls.push([url, options]), Promise.resolve()) });
  assert.equal([...clock.timers.values()][0].ms, heartbeatPeriodMs);
  assert.equal(calls.length, 0, 'the first beat waits one period');
  clock.tick();
  clock.tick();
  assert.deepEqual(calls.map(([url]) => url), ['/api/ping', '/api/ping']);
  assert.equal(calls[0][1].cache, 'no-store');
  stop();
  assert.equal(clock.timers.size, 0);
});

test('a failing launcher is ignored, whether fetch rejects or throws', async () => {
  for (const fetch of [() => Promise.reject(new Error('offline')), () => { throw new TypeError('blocked'); }]) {
    const clock = fakeTimers();
    startHeartbeat({ ...clock, fetch });
    assert.doesNotThrow(() => clock.tick());
  }
  // An unhandled rejection would fail the run after this tick.
  await new Promise((resolve) => setImmediate(resolve));
});
