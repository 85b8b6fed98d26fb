import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  builtChoices, duelWorldChoices, launchWorldId, tileRemark, unshownRemark, worldCatalogue, worldChoices, worldMeta,
} from './worldCatalogue.js';
import { registerBuilder } from './builderRegistry.js';
import { registerTestWorlds, testFlatMeta } from './testWorlds.js';

const order = ['isles', 'white', 'city', 'silver', 'sky', 'training', 'space', 'tower', 'eight', 'dragon',
  'catacombs', 'jungle', 'spaceport', 'nest', 'paint'];

// id, mode, the flags that are 1, finish, number of stage texts
const rows = [
  ['isles', 'foot', ['shown', 'allstar'], 'scale', 3],
  ['white', 'board', ['shown'], 'snow', 3],
  ['city', 'swim', ['shown', 'dark'], 'swim', 3],
  ['silver', 'foot', ['shown'], undefined, 3],
  ['sky', 'foot', ['shown'], undefined, 3],
  ['training', 'foot', ['shown', 'redArmour'], 'body', 0],
  ['space', 'dragon', ['shown', 'dark'], undefined, 3],
  ['tower', 'foot', [], undefined, 3],
  ['eight', 'foot', [], undefined, 3],
  ['dragon', 'foot', [], undefined, 3],
  ['catacombs', 'foot', ['dark'], undefined, 3],
  ['jungle', 'foot', [], undefined, 3],
  ['spaceport', 'foot', ['dark'], undefined, 3],
  ['nest', 'dragon', ['dark'], undefined, 3],
  ['paint', 'foot', ['shown'], undefined, 0],
];

test('the catalogue holds the fifteen worlds in order with their modes, flags and stage texts', () => {
  assert.deepEqual(Object.keys(worldCatalogue), order);
  for (const [id, mode, on, finish, stages] of rows) {
    const r = worldCatalogue[id];
    assert.equal(r.id, id);
    assert.equal(r.mode, mode, id);
    for (const flag of ['shown', 'dark', 'allstar', 'redArmour']) assert.equal(r[flag], on.includes(flag) ? 1 : 0, `${id} ${flag}`);
    assert.equal(r.finish, finish, id);
    assert.equal(r.stages.length, stages, id);
    assert.ok(r.name && r.blurb, id);
  }
  assert.deepEqual(worldCatalogue.tower.stages, ['The base falls away', 'The middle falls away', 'The top begins to break']);
  assert.equal(worldCatalogue.nest.note, 'Duel only.');
  assert.ok(Object.isFrozen(worldCatalogue.isles) && Object.isFrozen(worldCatalogue.isles.stages));
});

test('blurbs that carry controls use the game\'s own control sentences', () => {
  assert.ok(worldCatalogue.white.blurb.endsWith('W is your front heel, S your back heel; look up to climb and down to dive; Ctrl crouches for speed. There is no turning back.'));
  assert.ok(worldCatalogue.dragon.blurb.endsWith('In the air, hold Space to glide and Ctrl to dive; hot air off the fire carries you up.'));
  assert.ok(worldCatalogue.city.blurb.includes('Watch the oxygen bar and refill in the streams of bubbles.'));
});

test('the two grids hold their ids in order; the tutorial is in neither, the nest only in the duel grid', () => {
  assert.deepEqual(worldChoices, ['white', 'isles', 'city', 'silver', 'sky', 'space', 'tower', 'eight', 'dragon',
    'catacombs', 'jungle', 'spaceport', 'training']);
  assert.deepEqual(duelWorldChoices, ['white', 'space', 'isles', 'city', 'silver', 'sky', 'tower', 'eight', 'dragon',
    'catacombs', 'jungle', 'spaceport', 'training', 'nest']);
  assert.ok(!worldChoices.includes('paint') && !duelWorldChoices.includes('paint'));
  assert.ok(!worldChoices.includes('nest'));
});

test('a world is built only once its builder registers, and launches fall back to the glacier until then', () => {
  assert.equal(worldCatalogue.isles.built, 0);
  assert.deepEqual(builtChoices(), []);
  assert.equal(launchWorldId('isles'), 'white');
  registerBuilder('isles', () => {});
  assert.equal(worldCatalogue.isles.built, 1);
  assert.equal(JSON.parse(JSON.stringify(worldCatalogue.isles)).built, 1);
  assert.deepEqual(builtChoices(), ['isles']);
  assert.deepEqual(builtChoices(duelWorldChoices), ['isles']);
  for (const [asked, played] of [['isles', 'isles'], ['nest', 'white'], ['nowhere', 'white'], ['toString', 'white'],
    [undefined, 'white'], ['test-flat', 'white']]) {
    assert.equal(launchWorldId(asked), played, String(asked));
  }
});

test('the test world has a record of its own but never joins the catalogue or a grid', () => {
  registerTestWorlds();
  assert.equal(worldMeta('test-flat'), testFlatMeta);
  assert.equal(worldMeta('paint'), worldCatalogue.paint);
  assert.equal(worldMeta('nowhere'), null);
  assert.ok(!Object.hasOwn(worldCatalogue, 'test-flat'));
  assert.ok(!builtChoices().includes('test-flat') && !builtChoices(duelWorldChoices).includes('test-flat'));
});

test('a tile remark is the note of a shown world and the fixed remark otherwise', () => {
  assert.equal(tileRemark(worldCatalogue.isles), '');
  assert.equal(tileRemark(worldCatalogue.tower), unshownRemark);
  assert.equal(tileRemark({ shown: 1, note: 'Hi.' }), 'Hi.');
});

test('each world is one folder whose entry names it and holds only the known parts', async () => {
  const known = new Set(['id', 'name', 'mode', 'shown', 'dark', 'allstar', 'redArmour', 'note', 'finish', 'stages', 'blurb',
    'sky', 'settings', 'rings']);
  for (const id of order) {
    const entry = (await import(`./${id}/${id}Entry.js`))[`${id}Entry`];
    assert.equal(entry?.id, id, id);
    for (const key of Object.keys(entry)) assert.ok(known.has(key), `${id}: ${key}`);
    assert.ok(Object.isFrozen(entry.sky) && Object.isFrozen(entry.settings), id);
  }
});
