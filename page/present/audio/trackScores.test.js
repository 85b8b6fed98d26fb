import { test } from 'node:test';
import assert from 'node:assert/strict';
import { musicRng } from './musicRng.js';
import { orchestralBar } from './orchestralScore.js';
import { snowRules, snowStep } from './snowScore.js';

test('snow: a kick on every beat, bells from the scale above 71, a low bell every 16 steps', () => {
  const next = musicRng(snowRules.seed);
  const high = new Set(snowRules.scale.map((s) => 71 + s));
  const low = new Set(snowRules.scale.slice(0, 3).map((s) => 47 + s));
  let bells = 0;
  for (let c = 0; c < 320; c++) {
    const events = snowStep(c, next);
    assert.equal(events.some((e) => e.kind === 'kick'), c % 2 === 0, `kick at ${c}`);
    const lows = events.filter((e) => e.kind === 'bell' && e.seconds === 4.5);
    assert.equal(lows.length, c % 16 === 0 ? 1 : 0, `low bell at ${c}`);
    for (const e of lows) assert.ok(low.has(e.note), String(e.note));
    for (const e of events.filter((x) => x.kind === 'bell' && x.seconds === 1.8)) {
      assert.ok(high.has(e.note), String(e.note));
      bells++;
    }
  }
  // About 42 % of the steps ring a high bell.
  assert.ok(bells > 0.3 * 320 && bells < 0.55 * 320, String(bells));
});

test('orchestral: the chord of the bar, two melody notes an octave up, timpani, a roll closing every fourth bar', () => {
  const bar0 = orchestralBar(0);
  const strings = bar0.filter((e) => e.kind === 'strings');
  assert.deepEqual(strings.map((e) => [e.note, e.at, e.beats]),
    [[38, 0, 4.1], [45, 0, 4.1], [50, 0, 4.1], [53, 0, 4.1], [57, 0, 4.1], [74, 0, 2], [79, 2, 2]]);
  const drums = (a) => orchestralBar(a).filter((e) => e.kind === 'timpani').map((e) => [e.at, e.peak]);
  assert.deepEqual(drums(0), [[0, 0.55], [1.5, 0.3], [2, 0.5]]);
  assert.deepEqual(drums(3), [[0, 0.55], [1.5, 0.3], [2, 0.5], [3, 0.22], [3.25, 0.3], [3.5, 0.38], [3.75, 0.46]]);
  // Bar 9: chord 1, melody notes 9 mod 8 = 1 and 12 mod 8 = 4.
  const bar9 = orchestralBar(9).filter((e) => e.kind === 'strings').map((e) => e.note);
  assert.deepEqual(bar9, [34, 41, 46, 50, 53, 77, 77]);
});
