import { test } from 'node:test';
import assert from 'node:assert/strict';
import { resetClick, resetWindowMs } from './resetConfirm.js';

// A clock that only moves when told, with the timers set against it.
function fakeTimers() {
  let now = 0;
  let next = 1;
  const pending = new Map();
  return {
    setTimeout: (fn, ms) => { pending.set(next, { fn, at: now + ms }); return next++; },
    clearTimeout: (id) => pending.delete(id),
    advance(ms) {
      now += ms;
      for (const [id, t] of [...pending]) if (t.at <= now) { pending.delete(id); t.fn(); }
    },
  };
}

test('reset erases only on a second click within the window', () => {
  const timers = fakeTimers();
  const state = { confirmReset: false };
  let expired = 0;
  const click = () => resetClick(state, timers, () => expired++);

  assert.equal(click(), false, 'the first click only arms');
  assert.equal(state.confirmReset, true);
  timers.advance(resetWindowMs - 1);
  assert.equal(click(), true, 'in time: erase');
  assert.equal(state.confirmReset, false);
  timers.advance(resetWindowMs);
  assert.equal(expired, 0, 'the spent window does not fire later');

  assert.equal(click(), false);
  timers.advance(resetWindowMs);
  assert.equal(state.confirmReset, false, 'disarmed after 4 s');
  assert.equal(expired, 1);
  assert.equal(click(), false, 'too late: arms again instead of erasing');
  assert.equal(state.confirmReset, true);
});
