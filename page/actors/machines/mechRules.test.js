import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mechTable } from '../../match/tables/mechTable.js';
import { CHESTS, mechChest, mechHands, mechHasJaws, mechPose, mechShoulder } from './mechRules.js';

const near = (a, b, eps = 1e-9) => Math.abs(a - b) < eps;

test('each mech of the table gets its chest, hands and shoulder weapon', () => {
  const want = [
    // chest, hands, blade length, shoulder, jaws
    [0, 'hands', 0, 'pods', false], [1, 'barrels', 0, 'none', false], [2, 'blade', 4.96, 'none', false],
    [3, 'blade', 4.96, 'none', true], [4, 'barrels', 0, 'gun', false], [0, 'hands', 0, 'pods', false],
    [1, 'fists', 0, 'none', false], [2, 'hands', 0, 'rail', false], [3, 'blade', 6.2, 'none', false],
    [4, 'barrels', 0, 'none', false],
  ];
  mechTable.forEach((rec, i) => {
    const [chest, kind, length, shoulder, jaws] = want[i];
    const c = mechChest(rec);
    assert.deepEqual([c.index, c.hw, c.r], [chest, CHESTS[chest].hw, CHESTS[chest].r], rec.name);
    const h = mechHands(rec);
    assert.equal(h.kind, kind, rec.name);
    assert.ok(near(h.length, length), rec.name);
    assert.equal(mechShoulder(rec), shoulder, rec.name);
    assert.equal(mechHasJaws(rec), jaws, rec.name);
  });
});

test('odd records fall back instead of breaking the model', () => {
  for (const chest of [undefined, -1, 5, 2.7, 'x']) assert.equal(mechChest({ chest }).index, chest === 2.7 ? 2 : 0);
  assert.ok(near(mechHands({ w: { t: 'melee' } }).length, 0.62 * 8));
  assert.equal(mechHands(null).kind, 'hands');
  assert.equal(mechShoulder({ w: { t: 'gun' }, tag: 'SHOULDER cannon' }), 'gun');
  assert.equal(mechShoulder({ w: { t: 'gun' }, tag: 'Shouldered' }), 'none');
});

test('the pose: stride, dip, air tuck, jaws and the strike', () => {
  const p = {};
  // Grounded at full pace at the stride's peak (sin 2·clock = 1).
  mechPose(p, Math.PI / 4, 0, 6, 0);
  assert.ok(near(p.legL, 0.62) && near(p.legR, -0.62));
  assert.ok(near(p.coreY, 4.62 - 2 * (1 - Math.cos(0.62)) + 0.1 * Math.abs(Math.cos(Math.PI / 2))));
  assert.ok(near(p.wing, 1.32) && near(p.jaw, 0.08) && near(p.armR, 0.3));
  // Fully airborne: tucked legs, open wings, pitched forward, hovering.
  mechPose(p, 1, 1, 8, 0);
  assert.ok(near(p.legL, 0.32) && near(p.legR, 0.18) && near(p.wing, 0));
  assert.ok(near(p.pitch, -0.22) && near(p.coreY, 4.62 + 0.18 * Math.sin(1.3)));
  // Mid-strike.
  mechPose(p, 0, 0, 0, 0.5);
  assert.ok(near(p.jaw, 0.7) && near(p.armR, 2.1 - 2.5));
  mechPose(p, 0, 0, 0, 1);
  assert.ok(near(p.armR, 2.1) && near(p.jaw, 0.08));
});
