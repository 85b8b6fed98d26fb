import { test } from 'node:test';
import assert from 'node:assert/strict';
import { teamTable } from '../../match/tables/teamTable.js';
import { coloursClash } from '../../match/tables/coloursClash.js';
import { emblemMotifs, motifFor } from './emblemMotifs.js';
import { contrast } from './teamAccent.js';
import { emblemColours, emblemKey } from './teamEmblem.js';

test('each team and variant has its own cache key', () => {
  assert.equal(emblemKey(teamTable[0]), teamTable[0].id);
  assert.equal(emblemKey(teamTable[0], true), `${teamTable[0].id}a`);
  const keys = teamTable.flatMap((team) => [emblemKey(team, false), emblemKey(team, true)]);
  assert.equal(new Set(keys).size, teamTable.length * 2);
});

test('every team\'s icon has a motif of its own; only an unknown icon falls back to the target', () => {
  for (const team of teamTable) {
    assert.ok(Object.hasOwn(emblemMotifs, team.icon), `${team.id}: ${team.icon}`);
  }
  assert.equal(motifFor('nothing'), emblemMotifs.target);
});

test('the motif stands out from the field in both variants, and is the second colour where that does', () => {
  for (const team of teamTable) {
    for (const away of [false, true]) {
      const { field, ink, outline } = emblemColours(team, away);
      const name = `${team.id}${away ? ' away' : ''}: ${ink} on ${field}`;
      assert.equal(outline, team.c2);
      assert.equal(field, away ? team.away : team.c1);
      assert.ok(!coloursClash(field, ink) && contrast(field, ink) >= 1.8, name);
      if (!coloursClash(field, team.c2) && contrast(field, team.c2) >= 1.8) assert.equal(ink, team.c2, name);
    }
  }
});

test('colours that are not #rrggbb never reach the canvas', () => {
  const { field, ink, outline } = emblemColours({ id: 'x', c1: 'red;background:url(x)', c2: '#fff', away: '' }, true);
  for (const c of [field, ink, outline]) assert.match(c, /^#[0-9a-f]{6}$/i);
});
