import { test } from 'node:test';
import assert from 'node:assert/strict';
import { genericSeed, genericStep } from './genericScore.js';
import { musicRng } from './musicRng.js';
import { musicTable, trackKind } from './musicTable.js';

const play = (track, steps) => {
  const next = musicRng(genericSeed(track));
  return Array.from({ length: steps }, (_, c) => genericStep(track, c, next));
};

test('track ids pick their generator; an unknown id plays nothing', () => {
  const cases = [['menu', 'generic'], ['catacombs', 'generic'], ['white', 'snow'], ['isles', 'orchestral'],
    ['nowhere', null], ['toString', null], [undefined, null]];
  for (const [id, kind] of cases) assert.equal(trackKind(id), kind, String(id));
});

test('every note of every track, over 64 bars, is a whole MIDI note in hearing range', () => {
  for (const [id, track] of Object.entries(musicTable)) {
    for (const events of play(track, 64 * 16)) {
      for (const e of events) {
        if (e.kind !== 'note') continue;
        assert.ok(Number.isInteger(e.note) && e.note >= 12 && e.note <= 100, `${id}: ${e.note}`);
        assert.ok(e.steps > 0 && e.peak > 0, id);
      }
    }
  }
});

test('a bar opens on a pad chord of the bar\'s degree, wrapping an octave up past the scale', () => {
  const menu = musicTable.menu; // root 52, scale 0 3 7 10 14
  const pads = (events) => events.filter((e) => e.wave === 'sawtooth' && e.steps === 16).map((e) => e.note);
  const steps = play(menu, 64);
  // Degrees 0, 3, 1, 4 for bars 0 to 3: scale[(p + u) mod 5], + 12 at p + u ≥ 5.
  assert.deepEqual(pads(steps[0]), [40, 47, 54]);
  assert.deepEqual(pads(steps[16]), [50, 40 + 12, 47 + 12]);
  assert.deepEqual(pads(steps[32]), [43, 50, 40 + 12]);
  assert.deepEqual(pads(steps[48]), [54, 43 + 12, 50 + 12]);
  assert.deepEqual(pads(steps[1]), []);
});

test('bass on every beat, drums only in drum tracks: a kick every other beat, a hat between', () => {
  const silver = play(musicTable.silver, 32);
  const menu = play(musicTable.menu, 32);
  for (let c = 0; c < 32; c++) {
    const bass = silver[c].filter((e) => e.wave === 'sine' && e.steps === 2);
    const drums = silver[c].filter((e) => e.kind === 'drum');
    assert.equal(bass.length, c % 4 === 0 ? 1 : 0, `bass at ${c}`);
    assert.deepEqual(drums.map((d) => d.cutoff), c % 8 === 0 ? [180] : c % 4 === 0 ? [2500] : [], `drums at ${c}`);
    assert.equal(menu[c].some((e) => e.kind === 'drum'), false);
  }
});

test('the same track plays the same notes every time', () => {
  assert.deepEqual(play(musicTable.dragon, 200), play(musicTable.dragon, 200));
});
