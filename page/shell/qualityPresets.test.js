import { test } from 'node:test';
import assert from 'node:assert/strict';
import { qualityPresets, presetFor, shadowExtent } from './qualityPresets.js';

test('preset table', () => {
  const cols = ['pr', 'shadow', 'bloom', 'particles', 'weather', 'aa', 'water', 'photo', 'ao'];
  const rows = {
    low: [0.7, 0, false, 500, 300, false, false, false, false],
    medium: [1, 2048, true, 1200, 700, true, false, true, false],
    high: [1.5, 4096, true, 2200, 1200, true, true, true, true],
    ultra: [2, 8192, true, 3600, 2200, true, true, true, true],
  };
  assert.deepEqual(Object.keys(qualityPresets), Object.keys(rows));
  for (const [name, values] of Object.entries(rows)) {
    assert.deepEqual(qualityPresets[name], Object.fromEntries(cols.map((c, i) => [c, values[i]])), name);
  }
  assert.ok(Object.isFrozen(qualityPresets) && Object.isFrozen(qualityPresets.low));
});

test('unknown preset names mean high', () => {
  for (const name of ['ultra', 'low']) assert.equal(presetFor(name), qualityPresets[name]);
  for (const name of [undefined, null, '', 'HIGH', 'epic', 'toString', '__proto__']) {
    assert.equal(presetFor(name), qualityPresets.high, String(name));
  }
});

test('shadow box follows the map size', () => {
  const cases = [[8192, 110], [16384, 110], [4096, 80], [8191, 80], [2048, 55], [4095, 55], [0, 55]];
  for (const [size, extent] of cases) assert.equal(shadowExtent(size), extent, String(size));
});
