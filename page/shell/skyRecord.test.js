import { test } from 'node:test';
import assert from 'node:assert/strict';
import { darkColours, skyDefaults, skyRecord } from './skyRecord.js';
import { skyFor } from '../worlds/worldSkies.js';

test('an empty or missing record gets the world defaults', () => {
  for (const sky of [undefined, null, {}]) {
    const r = skyRecord(sky);
    assert.deepEqual(r, {
      top: '#4a90d9', mid: r.mid, bot: '#cfe8ff', fog: '#cfe8ff', near: 60, far: 420, sun: [0.5, 1, 0.3],
      sunCol: '#ffffff', sunI: 2.2, amb: 0.9, hemi: '#4a90d9', hemiG: '#4a4f58', envTop: '#4a90d9',
      envBot: '#cfe8ff', exp: 1.05, bloom: { t: 0.82, s: 0.5 },
    });
  }
});

test('optional colours follow the record\'s own top and bottom', () => {
  const r = skyRecord({ top: '#000000', bot: '#ffffff', sunI: 0, amb: 0.3 });
  assert.deepEqual([r.hemi, r.envTop, r.envBot], ['#000000', '#000000', '#ffffff']);
  // Halfway in linear light, which reads brighter than #808080 on screen.
  assert.equal(r.mid, '#bcbcbc');
  assert.equal(r.sunI, 0, 'a dark world keeps its unlit sun');
  assert.equal(skyRecord({ top: '#112233', mid: '#445566' }).mid, '#445566');
});

test('unusable fields fall back instead of reaching a light', () => {
  const cases = [
    ['sunCol', undefined, '#ffffff'], ['sunCol', 'white', '#ffffff'], ['sunCol', '#fff', '#ffffff'],
    ['sunCol', 0xffc39a, 0xffc39a], ['sunI', null, 2.2], ['sunI', NaN, 2.2], ['sunI', '3', 2.2],
    ['amb', Infinity, 0.9], ['sun', [0, 0, 0], [0.5, 1, 0.3]], ['sun', [1, 2], [0.5, 1, 0.3]],
    ['sun', [-0.7, 0.2, 0.5], [-0.7, 0.2, 0.5]], ['hemiG', undefined, '#4a4f58'], ['exp', 0.74, 0.74],
    ['bloom', { t: 1.3 }, { t: 1.3, s: 0.5 }], ['bloom', { s: 0.2 }, { t: 0.82, s: 0.2 }],
  ];
  for (const [field, given, want] of cases) {
    assert.deepEqual(skyRecord({ [field]: given })[field], want, `${field} = ${String(given)}`);
  }
});

test('the default record cannot be changed through a filled copy', () => {
  skyRecord({}).sun[0] = 9;
  assert.deepEqual(skyRecord({}).sun, [0.5, 1, 0.3]);
  assert.ok(Object.isFrozen(skyDefaults));
});

test('full-darkness colours: violet dusk on the glacier, grey night elsewhere', () => {
  assert.deepEqual(darkColours(skyFor('white')), { top: '#2a1440', bot: '#ff8a4a', fog: '#e89a6a' });
  for (const sky of [skyFor('isles'), skyFor('catacombs'), undefined, { dark: { top: 'red', bot: '#12345' } }]) {
    assert.deepEqual(darkColours(sky), { top: '#161b25', bot: '#565d69', fog: '#4a515c' }, JSON.stringify(sky?.dark));
  }
});
