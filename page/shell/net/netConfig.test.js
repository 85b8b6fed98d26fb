import assert from 'node:assert/strict';
import { test } from 'node:test';
import { teamTable } from '../../match/tables/teamTable.js';
import { checkedConfig, checkedPlayer, checkedTeam } from './netConfig.js';

const good = () => ({
  mode: 'duel', net: true, world: 'white', size: 3, diff: 'hard', seed: 123456,
  teams: [teamTable[2], teamTable[5]], away: [false, true],
  players: [{ name: 'Ana', role: 'thief', team: 0, duelWeapons: ['bow', 'gun', 'rope'] }, { name: 'Bo', role: 'shield', team: 1 }],
});

test('a config from the other side is played only with a seed of its own and two players', () => {
  for (const seed of [undefined, 0, -4, 1.5, 2e9, '77', null]) assert.equal(checkedConfig({ ...good(), seed }), null, String(seed));
  assert.equal(checkedConfig({ ...good(), players: [good().players[0]] }), null);
  assert.equal(checkedConfig(null), null);
  const c = checkedConfig(good());
  assert.equal(c.seed, 123456);
  assert.deepEqual([c.mode, c.world, c.size, c.diff, c.away], ['duel', 'white', 3, 'hard', [false, true]]);
  // Checking twice changes nothing: host and joiner run the same record.
  assert.deepEqual(checkedConfig(c), c);
});

test('unknown ids fall back, names stay text, and colours are taken only as #rrggbb', () => {
  const hostile = '<img src=x onerror=alert(1)>';
  const c = checkedConfig({
    ...good(), mode: 'battle', world: 'nowhere', size: 40, diff: 'godlike',
    teams: [{ id: 'ravens', name: hostile, c1: 'red;background:url(x)', c2: '#ABCDEF' }, { id: 'nobody', c1: '#123' }],
    players: [
      { name: `  ${hostile}  `, role: 'wizard', team: 0, duelWeapons: ['laser', 'gun'], look: { skin: 'javascript:1', hair: 99, body: 'cat', armor: 'x_horns', wskins: { gun: '#ffffff', knives: 'url(x)' } } },
      { name: '', team: 7 },
    ],
  });
  assert.deepEqual([c.mode, c.world, c.size, c.diff], ['custom', 'white', 5, 'medium']);
  assert.equal(c.teams[0].name, hostile.slice(0, 40), 'a name is kept as text, for the overlay to escape');
  assert.equal(c.teams[0].c1, teamTable[0].c1);
  assert.equal(c.teams[0].c2, '#ABCDEF');
  assert.equal(c.teams[1].id, teamTable[1].id, 'an unknown team is the side\'s default row');
  assert.equal(c.teams[1].c1, teamTable[1].c1);
  const [p0, p1] = c.players;
  assert.equal(p0.name, hostile.slice(0, 18));
  assert.equal(p0.role, 'captain');
  assert.deepEqual(p0.weapons, ['knives']);
  assert.deepEqual(p0.duelWeapons, ['knives', 'gun', 'rope']);
  assert.deepEqual([p0.look.skin, p0.look.hair, p0.look.body, p0.look.armor, p0.look.wskins], ['#c98d5e', 1, 'man', null, { gun: '#ffffff' }]);
  assert.deepEqual([p1.name, p1.team], ['Player', 0]);
});

test('a team record keeps the table row it names, with the colours it carries', () => {
  const t = checkedTeam({ id: teamTable[3].id, c1: '#010203', away: '#0a0b0c', gem: 'blue' }, 1);
  assert.deepEqual([t.id, t.icon, t.c1, t.away, t.name], [teamTable[3].id, teamTable[3].icon, '#010203', '#0a0b0c', teamTable[3].name]);
  assert.equal(checkedPlayer({ banner: 'nope' }, 1).banner, teamTable[0].id);
});
