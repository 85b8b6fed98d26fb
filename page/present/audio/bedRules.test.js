import { test } from 'node:test';
import assert from 'node:assert/strict';
import { birdChirps } from './bedRules.js';

test('a burst is three to five chirps, 0.16 to 0.21 s apart, at 2300 to 3200 Hz, whatever the draws', () => {
  const sources = [() => 0, () => 0.999999, ((s) => () => (s = (s * 16807) % 2147483647) / 2147483647)(7)];
  const counts = new Set();
  for (const random of sources) {
    for (let n = 0; n < 200; n++) {
      const chirps = birdChirps(random);
      counts.add(chirps.length);
      assert.equal(chirps[0].at, 0);
      chirps.forEach((c, i) => {
        assert.ok(c.hz >= 2300 && c.hz <= 3200, String(c.hz));
        if (i > 0) assert.ok(c.at - chirps[i - 1].at >= 0.16 && c.at - chirps[i - 1].at <= 0.21 + 1e-12);
      });
    }
  }
  assert.deepEqual([...counts].sort(), [3, 4, 5]);
});
