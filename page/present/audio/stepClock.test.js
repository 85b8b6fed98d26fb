import { test } from 'node:test';
import assert from 'node:assert/strict';
import { StepClock } from './stepClock.js';

const take = (clock, now, until) => {
  const steps = [];
  clock.take(now, until, (c, t) => steps.push([c, Math.round(t * 1000) / 1000]));
  return steps;
};

test('each wake takes the steps that begin before its horizon, once each', () => {
  const clock = new StepClock(0.1, 0.25);
  assert.deepEqual(take(clock, 0, 0.3), [[0, 0.1]]);
  assert.deepEqual(take(clock, 0.1, 0.4), [[1, 0.35]]);
  assert.deepEqual(take(clock, 0.2, 0.5), []);
  assert.deepEqual(take(clock, 0.3, 0.9), [[2, 0.6], [3, 0.85]]);
});

test('a clock left behind picks up at now and drops the missed steps instead of firing them together', () => {
  const clock = new StepClock(0.1, 0.25);
  take(clock, 0, 0.3);
  assert.deepEqual(take(clock, 5, 5.3), [[1, 5], [2, 5.25]]);
});
