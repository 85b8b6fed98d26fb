import { test } from 'node:test';
import assert from 'node:assert/strict';
import { teamTable } from '../../match/tables/teamTable.js';
import { pickFoe } from './pickFoe.js';

// Draws that land on the given rows of the table, in turn.
const rows = (...list) => () => (list.shift() + 0.5) / teamTable.length;

test('a random foe is drawn again until it is not the player\'s own team', () => {
  const own = teamTable[3].id;
  assert.equal(pickFoe('random', own, rows(3, 3, 7)), teamTable[7]);
  // Every draw over the whole range: never the own team, every other one reachable.
  const seen = new Set();
  for (let i = 0; i < teamTable.length; i++) {
    const draws = [i / teamTable.length, 0.999999];
    const foe = pickFoe('random', own, () => draws.shift());
    assert.notEqual(foe.id, own);
    seen.add(foe.id);
  }
  assert.equal(seen.size, teamTable.length - 1);
});

test('a chosen foe is that team, even the player\'s own; an unknown id is drawn at random', () => {
  assert.equal(pickFoe(teamTable[5].id, teamTable[0].id, () => 0), teamTable[5]);
  assert.equal(pickFoe(teamTable[0].id, teamTable[0].id, () => 0), teamTable[0]);
  assert.equal(pickFoe('gone', teamTable[0].id, rows(0, 2)), teamTable[2]);
});
