import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../combat/combatFixture.js';

const dt = 1 / 60;
const run = (m, ticks) => {
  for (let k = 0; k < ticks; k++) m.update(dt);
};

// A bot of team 0 playing god, walking forward; an enemy in mid-air who
// would fall on any ordinary tick.
function godMatch(n = 1) {
  const m = arena();
  const god = put(m.teams[0][1], 0, 0);
  const foe = put(m.teams[1][1], 10, 0, 0, 6);
  god.cmd.mz = 1;
  god.pu = ['god', null, null];
  // Away from its home ring, or holding both would win at once.
  if (n === 2) m.gems[0].holder = put(m.teams[1][0], 100, 100);
  assert.equal(m.usePowerup(god, 0), true);
  return { m, god, foe };
}

test('Play God: the user alone moves while everyone else, the world, the Artifacts and play time stand still', () => {
  const { m, god, foe } = godMatch();
  m.gems[0].immune = 1;
  m.pings.push({ x: 0, y: 0, z: 0, t: 3 });
  const before = { time: m.time, world: m.world.time, foeY: foe.pos.y };
  run(m, 240);
  assert.ok(god.pos.z < -10, `the god walked to ${god.pos.z}`);
  assert.deepEqual([m.time, m.world.time, foe.pos.y, m.gems[0].immune, m.pings[0].t],
    [before.time, before.world, before.foeY, 1, 3]);
  run(m, 241);
  assert.equal(m.god, null);
  assert.ok(m.time > 0 && foe.pos.y < 6, 'the world moves again once it is over');
});

test('the count-down banner reads 8 down to 1, then clears with a sound', () => {
  const { m } = godMatch();
  const heard = m.game.of('play').length;
  run(m, 480);
  const banners = m.game.of('banner').map((e) => e.slice(1));
  assert.deepEqual(banners, [...[8, 7, 6, 5, 4, 3, 2, 1].map((k) => ['PLAY GOD', String(k), 1.05]), ['', '', 0.1]]);
  assert.equal(m.god, null);
  assert.deepEqual(m.game.of('play').slice(heard).map((e) => e[1]), ['stage']);
});

test('at double strength Play God lasts 16 s; a strike-out ends it early', () => {
  const long = godMatch(2).m;
  run(long, 959);
  assert.ok(long.god);
  run(long, 1);
  assert.equal(long.god, null);

  const { m, god } = godMatch();
  run(m, 30);
  m.strikeOut(god, null, 'THE FLATS');
  run(m, 1);
  assert.equal(m.god, null);
  assert.deepEqual(m.game.of('banner').at(-1).slice(1), ['', '', 0.1]);
});

test('during Play God the user\'s burden follows what it carries', () => {
  const { m, god } = godMatch();
  god.burden = true;
  run(m, 1);
  assert.equal(god.burden, false, 'carrying nothing');
  m.gems[1].holder = god;
  run(m, 1);
  assert.equal(god.burden, true, 'carrying the enemy Artifact');
});

test('power-ups keep refilling during Play God', () => {
  const { m, god } = godMatch();
  m.world.spots = [[{ x: 200, y: 1, z: 200, type: 'jump' }], [], []];
  m.spawnMarbles();
  m.collect(god, m.marbles[0]);
  run(m, 18 * 60 + 1);
  assert.deepEqual(m.marbles.map((mb) => mb.type), ['jump']);
});
