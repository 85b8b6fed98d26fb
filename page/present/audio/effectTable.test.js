import { test } from 'node:test';
import assert from 'node:assert/strict';
import { effectTable } from './effectTable.js';
import { effectLevel } from './effectLevel.js';

test('every effect names a wave the engine can make, a length and a level below full', () => {
  const waves = ['sine', 'square', 'sawtooth', 'triangle', 'noise'];
  for (const [name, [wave, from, to, seconds, volume]] of Object.entries(effectTable)) {
    assert.ok(waves.includes(wave), `${name}: ${wave}`);
    assert.ok(from > 0 && to > 0 && seconds > 0 && seconds <= 1.5, name);
    assert.ok(volume > 0 && volume <= 0.6, name);
  }
  assert.equal(Object.keys(effectTable).length, 25);
});

test('the level falls with distance, a sound past 70 m is not played', () => {
  const cases = [
    ['beside the listener', 0, 0.35],
    ['10 m off', 10, 0.35 / 1.8],
    ['at 70 m, divided by 6.6', 70, 0.35 / 6.6],
    ['at 71 m, silent', 71, 0],
    ['no distance given', undefined, 0.35],
    ['a distance that is not a number', NaN, 0.35],
  ];
  for (const [what, d, want] of cases) assert.ok(Math.abs(effectLevel(0.35, d) - want) < 1e-12, what);
});
