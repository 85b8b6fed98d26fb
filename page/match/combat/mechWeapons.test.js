import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put, aimAt } from './combatFixture.js';
import { mechTable } from '../tables/mechTable.js';

const tick = 1 / 60;
const mechOf = (t) => mechTable.find((r) => r.w.t === t);

// A human pilot at the origin, `up` metres over the flat ground, and one
// enemy on foot `ahead` metres in front of it.
function cockpit(type, ahead, up = 0.5) {
  const m = arena({ size: 3, player: { name: 'P', role: 'fighter', look: {} } });
  for (const a of m.actors) put(a, 200, 200);
  const pilot = put(m.human, 0, 0, 0, up);
  pilot.setMech(mechOf(type));
  const foe = put(m.teams[1][0], 0, -ahead);
  aimAt(pilot, foe);
  pilot.cmd.atk = true;
  return { m, pilot, foe, w: pilot.mech.w, game: m.game };
}

// Flies every shot until it lands.
const land = (m) => {
  for (let k = 0; k < 240 && m.projs.length; k++) m.updateProjs(tick);
};

test('each mech weapon type strikes once per its cool-down', () => {
  const cases = [
    ['melee blades within reach', 'melee', 6, 'swing', () => {}],
    ['gun: a fast shot as far as its range', 'gun', 30, 'shot', (m, w) => {
      const p = m.projs[0];
      assert.deepEqual([p.speed, p.dmg, p.size, p.chip, p.life], [150, w.dmg, 0.2, 6, w.range / 150]);
      land(m);
    }],
    ['rocket: a big shot that bursts without harming the ground', 'rocket', 20, 'throw', (m, w) => {
      const p = m.projs[0];
      assert.deepEqual([p.big, p.aoe, p.terrain, p.life], [true, w.radius, false, 3]);
      land(m);
    }],
    ['rail: an instant beam that stops at its target', 'rail', 60, 'shot', (m, w, pilot, foe, game) => {
      const line = game.of('line').at(-1);
      assert.deepEqual(line.slice(7), ['#8fe9ff', 0.3]);
      assert.ok(Math.abs(line[6] + 60) < 0.5, `beam ends at z ${line[6]}`);
    }],
    ['fists slam hovering just above the ground', 'slam', 6, 'boom', () => {}],
  ];
  for (const [name, type, ahead, sound, check] of cases) {
    const { m, pilot, foe, w, game } = cockpit(type, ahead);
    const life = foe.life;
    m.mechAttack(pilot, pilot.cmd);
    assert.equal(pilot.cds.atk, w.cd, name);
    assert.equal(pilot.atkAnim, 1, name);
    assert.ok(game.of('play').some((e) => e[1] === sound), `${name}: sound ${sound}`);
    check(m, w, pilot, foe, game);
    // Rockets lose a little to the edge of the blast.
    assert.ok(foe.life < life && foe.life >= life - w.dmg, `${name}: ${life} → ${foe.life}`);
    const after = foe.life;
    m.mechAttack(pilot, pilot.cmd);
    assert.equal(foe.life, after, `${name}: not again while cooling`);
  }
});

test('the fists mech does not slam in the air: it tries again in .2 s', () => {
  const { m, pilot, foe } = cockpit('slam', 4, 3);
  m.mechAttack(pilot, pilot.cmd);
  assert.equal(foe.life, foe.maxLife);
  assert.equal(pilot.cds.atk, 0.2);
  assert.equal(pilot.atkAnim, 1);
});

test('a bot pilot waits its weapon cool-down over its cadence', () => {
  const m = arena({ size: 3, diff: 'easy' });
  const pilot = put(m.teams[0][0], 0, 0);
  pilot.setMech(mechOf('gun'));
  pilot.cmd.atk = true;
  m.mechAttack(pilot, pilot.cmd);
  assert.ok(Math.abs(pilot.cds.atk - pilot.mech.w.cd / 0.55) < 1e-12, `${pilot.cds.atk}`);
});
