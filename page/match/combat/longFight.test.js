import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from '../Match.js';
import { checksum } from '../checksum.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';
import { brawl } from './brawl.js';

registerTestWorlds();

const finite = (a) => [a.pos.x, a.pos.y, a.pos.z, a.vel.x, a.vel.y, a.vel.z, a.life, a.hull].every(Number.isFinite);

// Ten minutes of a 5 v 5 where every seat attacks every tick: nobody's
// position or life ever stops being a number, shots in flight stay bounded,
// and a second copy given the same seed fights the same fight.
test('a ten-minute brawl keeps every body finite and two copies together', () => {
  const run = (ticks, each) => {
    const m = brawl(new Match(null, { mode: 'watch', size: 5, world: 'test-flat', seed: 21 }));
    m.begin();
    const sums = [];
    for (let k = 0; k < ticks; k++) {
      m.update(1 / 60);
      if (k % 600 === 0) {
        sums.push(checksum(m));
        each?.(m, k);
      }
    }
    const outs = m.actors.reduce((s, a) => s + a.stats.out, 0);
    m.dispose();
    return { sums, outs };
  };
  let worstShots = 0;
  const long = run(36000 + 300, (m, k) => {
    for (const a of m.actors) assert.ok(finite(a), `${a.name} at tick ${k}`);
    for (const p of m.projs) assert.ok(Number.isFinite(p.x + p.y + p.z), `a shot at tick ${k}`);
    worstShots = Math.max(worstShots, m.projs.length);
  });
  assert.ok(long.outs > 20, `the brawl struck out ${long.outs}`);
  assert.ok(worstShots < 200, `${worstShots} shots in flight`);
  const again = run(7200);
  assert.deepEqual(again.sums, long.sums.slice(0, again.sums.length));
});
