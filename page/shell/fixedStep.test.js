import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accumulate, afterTicks, frameDelta, ticksDue } from './fixedStep.js';

// Runs the loop's arithmetic over frame timestamps; `held` frames run no tick.
function run(timestamps, { fast = 1, held = () => false } = {}) {
  let acc = 0;
  let last = timestamps[0];
  const ticks = [];
  for (const [i, ts] of timestamps.slice(1).entries()) {
    const dt = frameDelta(ts, last);
    last = ts;
    acc = accumulate(acc, dt);
    const due = held(i) ? 0 : ticksDue(acc, fast);
    ticks.push(due);
    acc = afterTicks(acc, due, fast);
  }
  return ticks;
}

test('frame time', async (t) => {
  const cases = [
    ['same timestamp counts as 0.016 s', 1000, 1000, 0.016],
    ['3 s gap counts as 0.05 s', 1000, 4000, 0.05],
    ['a clock running backwards counts as 0.016 s', 1000, 900, 0.016],
    ['no timestamp counts as 0.016 s', 1000, undefined, 0.016],
    ['an ordinary frame', 1000, 1020, 0.02],
  ];
  for (const [name, last, now, dt] of cases) await t.test(name, () => assert.equal(frameDelta(now, last), dt));
});

test('ticks per frame', async (t) => {
  await t.test('60 Hz frames run one tick each', () => {
    const ts = Array.from({ length: 121 }, (_, i) => i * (1000 / 60));
    assert.deepEqual(new Set(run(ts)), new Set([1]));
    assert.equal(run(ts).reduce((a, b) => a + b), 120);
  });
  await t.test('a 3 s stall runs at most 3 ticks', () => {
    assert.deepEqual(run([0, 3000]), [3]);
  });
  await t.test('held ticks back up to the 0.25 s cap and no further', () => {
    const ts = Array.from({ length: 40 }, (_, i) => i * 50);
    const ticks = run(ts, { held: (i) => i < 30 });
    assert.equal(ticks[30], 15);
    assert.ok(ticks.slice(31).every((n) => n <= 3));
  });
  await t.test('fast runs its count and empties the accumulator', () => {
    assert.deepEqual(run([0, 16, 32], { fast: 8 }), [8, 8]);
  });
  await t.test('30 Hz frames run two ticks each, with no drift', () => {
    const ts = Array.from({ length: 61 }, (_, i) => i * (1000 / 30));
    assert.equal(run(ts).reduce((a, b) => a + b), 120);
  });
});
