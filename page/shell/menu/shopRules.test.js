import { test } from 'node:test';
import assert from 'node:assert/strict';
import { defaultRecord } from '../saveDefaults.js';
import { buyItem, equipItem, isEquipped, shopItem } from './shopRules.js';

const saveWith = (notes, more = {}) => ({ ...defaultRecord(), notes, ...more });

test('buying pays, owns and wears the item at once, even over another of its kind', () => {
  const save = saveWith(2000, { owned: ['a_fur'] });
  save.equip.armor = 'a_fur';
  assert.equal(buyItem(save, 'a_dragon')?.id, 'a_dragon');
  assert.equal(save.notes, 500);
  assert.deepEqual(save.owned, ['a_fur', 'a_dragon']);
  assert.equal(save.equip.armor, 'a_dragon');
});

test('nothing is bought without the notes, twice, or for an id the shop does not hold', () => {
  const cases = [
    ['short of the price', saveWith(1499), 'a_dragon'],
    ['already owned', saveWith(5000, { owned: ['a_dragon'] }), 'a_dragon'],
    ['unknown item', saveWith(5000), 'a_nothing'],
  ];
  for (const [name, save, id] of cases) {
    const before = JSON.stringify(save);
    assert.equal(buyItem(save, id), null, name);
    assert.equal(JSON.stringify(save), before, name);
  }
});

test('equipping toggles the slot: a second click on the worn item empties it', () => {
  const equip = defaultRecord().equip;
  const horns = shopItem('x_horns');
  equipItem(equip, horns);
  assert.equal(equip.extra, 'x_horns');
  equipItem(equip, shopItem('x_ears'));
  assert.equal(equip.extra, 'x_ears');
  equipItem(equip, shopItem('x_ears'));
  assert.equal(equip.extra, null);
  equipItem(equip, horns);
  equipItem(equip, horns, true);
  assert.equal(equip.extra, 'x_horns', 'forced stays worn');
});

test('a weapon skin goes under its weapon and leaves the other weapons\' skins in place', () => {
  const equip = { ...defaultRecord().equip, wskin: { knives: 'w_knives', bow: 'w_bow' } };
  equipItem(equip, shopItem('w_gun'));
  assert.deepEqual(equip.wskin, { knives: 'w_knives', bow: 'w_bow', gun: 'w_gun' });
  assert.ok(isEquipped(equip, shopItem('w_gun')));
  equipItem(equip, shopItem('w_gun'));
  assert.deepEqual(equip.wskin, { knives: 'w_knives', bow: 'w_bow', gun: null });
  assert.equal(equip.armor, null);
});
