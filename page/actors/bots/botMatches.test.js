import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from '../../match/Match.js';
import { checksum } from '../../match/checksum.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';
import '../../worlds/registerWorlds.js';

registerTestWorlds();

const dt = 1 / 60;

// Bots-only matches, headless, as the watch mode plays them.
const botsMatch = (world, size, seed, diff = 'hard') => new Match(null, { mode: 'watch', size, diff, world, seed });

const finite = (a) => [a.pos.x, a.pos.y, a.pos.z, a.vel.x, a.vel.y, a.vel.z].every(Number.isFinite);

// One short match per way of moving, played until an Artifact has been
// taken and somebody struck out: the bots find the enemy carrier, reach it,
// grab, and fight, in every mode. Sizes are the smallest that get there in
// well under a minute on most seeds.
const modes = [
  ['foot', 'test-flat', 2, (a) => a.mode === 'foot' && !a.mech],
  ['board', 'white', 1, (a) => a.mode === 'board'],
  ['swim', 'test-swim', 1, (a) => a.mode === 'swim'],
  ['dragon', 'test-sky', 3, (a) => a.mode === 'dragon' && !a.pod],
  ['pod', 'test-pod', 1, (a) => a.mode === 'dragon' && a.pod],
  ['mech', 'test-mech', 3, (a) => a.mech !== null],
];

for (const [mode, world, size, moves] of modes) {
  test(`bots in ${mode} mode take an Artifact and strike someone out within three minutes`, () => {
    const m = botsMatch(world, size, 4);
    assert.ok(m.actors.every((a) => a.brain && moves(a)), 'every seat a bot in the mode');
    let grabs = 0;
    let outs = 0;
    const take = m.take;
    m.take = function (...args) {
      grabs += 1;
      return take.apply(this, args);
    };
    const strikeOut = m.strikeOut;
    m.strikeOut = function (actor, ...rest) {
      if (actor.alive) outs += 1;
      return strikeOut.call(this, actor, ...rest);
    };
    m.begin();
    while (m.time < 180 && (grabs === 0 || outs === 0) && m.state !== 'end') {
      m.update(dt);
      for (const a of m.actors) assert.ok(finite(a), `${a.name} at ${m.time.toFixed(2)} s`);
    }
    assert.ok(grabs > 0, `no grab in ${m.time.toFixed(0)} s`);
    assert.ok(outs > 0, `no strike-out in ${m.time.toFixed(0)} s`);
    m.dispose();
  });
}

// The checksum every 60 ticks of bots-only matches stepped side by side, as
// the link compares it: one list per match.
function checksums(matches, ticks) {
  const sums = matches.map(() => []);
  for (let k = 0; k < ticks; k++) {
    matches.forEach((m, i) => {
      if (k % 60 === 0) sums[i].push(checksum(m));
      m.update(dt);
    });
  }
  for (const m of matches) m.dispose();
  return sums;
}

// A bots match run twice gives the same checksums, also when it ticks by
// turns with another match in the same process (as the page runs the
// backdrop beside a match): the partner is a different seed, so that a bot
// keeping state outside its own match would show. Another seed plays
// another match.
test('a bots match plays the same checksums twice, alone or by turns with another, in every mode, and a new seed differs', () => {
  const ticks = 45 * 60;
  for (const [mode, world] of modes) {
    const start = (seed) => {
      const m = botsMatch(world, 3, seed, 'medium');
      m.begin();
      return m;
    };
    const [nine] = checksums([start(9)], ticks);
    const [ten] = checksums([start(10)], ticks);
    const [nineByTurns, tenByTurns] = checksums([start(9), start(10)], ticks);
    assert.deepEqual(nineByTurns, nine, `${mode}: seed 9 by turns`);
    assert.deepEqual(tenByTurns, ten, `${mode}: seed 10 by turns`);
    assert.notDeepEqual(ten, nine, `${mode}: another seed`);
  }
});
