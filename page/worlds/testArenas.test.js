import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Match } from '../match/Match.js';
import { mechFor } from './testArenas.js';
import { registerTestWorlds } from './testWorlds.js';

registerTestWorlds();

const arenas = [
  ['test-swim', 'swim', false],
  ['test-sky', 'dragon', false],
  ['test-pod', 'dragon', true],
  ['test-mech', 'foot', false],
];

const key = (x, z) => `${Math.round(x * 1e6) / 1e6},${Math.round(z * 1e6) / 1e6}`;

test('each arena plays its mode, point-symmetric, with nothing to stand or pick up inside a solid', () => {
  for (const [id, mode, pod] of arenas) {
    const m = new Match(null, { mode: 'watch', size: 5, world: id, seed: 11 });
    const w = m.world;
    assert.equal(w.mode, mode, id);
    assert.ok(m.actors.every((a) => a.mode === mode && a.pod === pod), id);
    assert.ok(w.pace.len > 0 && w.pace.len <= 600 && Number.isFinite(w.killY) && w.hazardName, id);
    const pieces = new Map(w.chunks.map((c) => [key(c.x, c.z), c]));
    for (const c of w.chunks) {
      const twin = pieces.get(key(0 - c.x, 0 - c.z));
      assert.ok(twin && twin.top === c.top && twin.thick === c.thick && twin.r === c.r && twin.hx === c.hx, `${id}: piece at ${c.x}, ${c.z}`);
    }
    const [s0, s1] = w.starts;
    assert.deepEqual([s1.x, s1.y, s1.z], [0 - s0.x, s0.y, 0 - s0.z], id);
    for (const tier of w.spots) {
      const at = new Set(tier.map((s) => `${key(s.x, s.z)},${s.y}`));
      for (const s of tier) {
        assert.ok(at.has(`${key(0 - s.x, 0 - s.z)},${s.y}`), `${id}: spot ${s.x}, ${s.y}, ${s.z} has no twin`);
        assert.equal(w.solidAt(s.x, s.y, s.z), null, `${id}: spot in a solid`);
      }
    }
    for (const a of m.actors) assert.equal(w.solidAt(a.pos.x, a.pos.y + a.rad3, a.pos.z), null, `${id}: ${a.name} starts in a solid`);
    m.dispose();
  }
});

test('rocks of the sky arena come from the seed, the same way every time', () => {
  const layout = (seed) => {
    const m = new Match(null, { mode: 'watch', size: 1, world: 'test-sky', seed });
    const out = m.world.chunks.map((c) => [c.x, c.z, c.r, c.top, c.thick]);
    m.dispose();
    return out;
  };
  assert.deepEqual(layout(5), layout(5));
  assert.notDeepEqual(layout(5), layout(6));
});

test('in the mech yard everyone pilots, a broken hull walks until its next life, and a new life brings a mech', () => {
  const m = new Match(null, { mode: 'watch', size: 3, world: 'test-mech', seed: 2 });
  for (const a of m.actors) assert.equal(a.mech, mechFor(a.seat), a.name);
  m.begin();
  const [a, b] = m.teams[0];
  b.setMech(null); // as a broken hull leaves it
  m.strikeOut(a, null, 'THE YARD');
  assert.equal(a.mech, null);
  for (let k = 0; k < 6 * 60 && !a.alive; k++) m.update(1 / 60);
  for (let k = 0; k < 2; k++) m.update(1 / 60);
  assert.ok(a.alive);
  assert.equal(a.mech, mechFor(a.seat));
  assert.equal(a.hull, a.mech.hull);
  assert.equal(b.mech, null);
  m.dispose();
});
