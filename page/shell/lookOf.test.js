import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lookOf } from './lookOf.js';
import { clash, backdropSides, matchSides } from './teamSides.js';
import { defaultRecord } from './saveDefaults.js';
import { teamTable } from '../match/tables/teamTable.js';

test('the look carries the team colours, the equipped items and the weapon skins', () => {
  const save = defaultRecord();
  save.equip.armor = 'a_fur';
  save.equip.wskin = { gun: 'w_gun' };
  const look = lookOf(save);
  assert.equal(look.c1, teamTable[0].c1);
  assert.equal(look.armor, 'a_fur');
  assert.deepEqual(look.wskins, { gun: '#e8eef5' });
  assert.equal(look.skin, save.avatar.skin);
});

test('trying an item on changes the look only', () => {
  const save = defaultRecord();
  const cases = [
    ['x_horns', (l) => assert.equal(l.extra, 'x_horns')],
    ['c_tiger', (l) => assert.equal(l.companion, 'c_tiger')],
    ['g_ruby', (l) => assert.equal(l.cut, 'g_ruby')],
    ['w_bow', (l) => { assert.equal(l.wskins.bow, '#2fd68a'); assert.equal(l.showWeapon, 'bow'); }],
    ['v_crest', (l) => assert.equal(l.victory, undefined)],
  ];
  for (const [id, check] of cases) check(lookOf(save, id));
  assert.deepEqual(save, defaultRecord());
});

test('sides: saved team, foe or row 1, the same team clashes, the backdrop five rows on', () => {
  const save = defaultRecord();
  assert.deepEqual(matchSides(save), [teamTable[0], teamTable[1]]);
  save.team = 'no-such-team';
  assert.equal(matchSides(save, teamTable[3])[0], teamTable[0]);
  assert.equal(clash(teamTable[0], teamTable[0]), true);
  assert.equal(clash(teamTable[0], { ...teamTable[0] }), true);
  assert.equal(clash({ id: 'a', c1: '#ff0000' }, { id: 'b', c1: '#00ff00' }), false);
  save.team = teamTable[13].id;
  assert.deepEqual(backdropSides(save), [teamTable[13], teamTable[(13 + 5) % 16]]);
});
