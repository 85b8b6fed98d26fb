import assert from 'node:assert/strict';
import { test } from 'node:test';
import { actorLimits as L } from './actorLimits.js';
import { fixtureActor, fixtureMatch } from './fixtureMatch.js';

const dt = 1 / 60;
const ticks = 3;

// Every mode that eases its velocity toward a wish: [name, world mode,
// actor setup, the rate in m/s², whether vertical speed counts].
const modes = [
  ['walking', 'foot', (a, m) => { a.pos.x = 10; m.step(3); }, L.groundRate, false],
  ['in the air', 'foot', (a) => { a.pos.y = 30; }, L.airRate, false],
  ['with wings', 'foot', (a) => { a.pos.y = 30; a.add('wings', 5); }, L.wingRate, false],
  ['swimming', 'swim', (a) => { a.pos.y = 20; }, L.flyRate, true],
  ['flying a mech', 'foot', (a) => { a.pos.y = 30; a.setMech({ speed: 15, hull: 400 }); }, L.flyRate, true],
];

function speedAfter(mode, setup, mx, full) {
  const m = fixtureMatch((w) => { w.mode = mode; });
  const a = fixtureActor(m);
  setup(a, m);
  a.vel.x = a.vel.z = 0;
  a.cmd.mz = 1;
  a.cmd.mx = mx;
  m.step(ticks);
  const v = a.vel;
  return Math.sqrt(v.x * v.x + v.z * v.z + (full ? v.y * v.y : 0));
}

test('a diagonal gains speed no faster than a straight move, in every mode', () => {
  for (const [name, mode, setup, rate, full] of modes) {
    const straight = speedAfter(mode, setup, 0, full);
    const diagonal = speedAfter(mode, setup, 1, full);
    assert.ok(Math.abs(straight - rate * ticks * dt) < 1e-9, `${name}: ${straight} m/s`);
    assert.ok(Math.abs(diagonal - straight) < 1e-9, `${name}: ${diagonal} against ${straight} m/s`);
  }
});
