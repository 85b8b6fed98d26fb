import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pacing } from './pacing.js';

// A match stand-in: play time, the world's pacing and the match's own.
const at = (time, worldPace = {}, cfgPace) => ({ time, world: { pace: worldPace }, cfg: { pace: cfgPace } });

test('pacing grows with play time over the world\'s length, the match\'s own values over the world\'s', () => {
  // [what, match, reach, meet, guards, press, patience]
  const cases = [
    ['the start', at(0), 0.05, 0.1, 2, 0, 3.5],
    ['progress .5', at(300), 0.05 + (0.3 / 0.7) * 0.25, 0.17, 1, 0, 1 + 2.5 * 0.5 ** 1.5],
    ['progress 1', at(600), 0.3, 0.24, 0, 0.25, 1],
    ['long past the end', at(6000), 0.3, 0.1 + 1.4 * 0.14, 0, 1, 1],
    ['a world of 1300 s and patience 14, at 650 s', at(650, { len: 1300, pat: 14 }), 0.05 + (0.3 / 0.7) * 0.25, 0.17, 1, 0, 1 + 14 * 0.5 ** 1.5],
    ['a match that never presses', at(600, {}, { press: 0 }), 0.3, 0.24, 0, 0, 1],
    ['a pacing of no length has run its course', at(0, { len: 0 }), 0.3, 0.24, 0, 0.25, 1],
  ];
  for (const [what, m, reach, meet, guards, press, patience] of cases) {
    const p = pacing(m);
    const got = [p.reach, p.meet, p.guards, p.press, p.patience];
    [reach, meet, guards, press, patience].forEach((want, i) => assert.ok(Math.abs(got[i] - want) < 1e-9, `${what}: ${got}`));
  }
});
