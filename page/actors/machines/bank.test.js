import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bankStep } from './bank.js';

const near = (a, b, eps = 1e-9) => Math.abs(a - b) < eps;
const fresh = () => ({ roll: 0, prevYaw: undefined });

test('the roll eases toward gain × turn rate, clamped, by min(1, rate·dt)', () => {
  // [yaw change per frame, dt, gain, limit, rate, expected roll after one frame]
  const cases = [
    [0.01, 1 / 60, 0.55, 0.9, 5, 0.55 * 0.6 * (5 / 60)], // 0.6 rad/s, inside the limit
    [0.05, 1 / 60, 0.55, 0.9, 5, 0.9 * (5 / 60)], // 3 rad/s: clamped to 0.9
    [-0.05, 1 / 60, 0.6, 0.75, 4, -0.75 * (4 / 60)], // a right turn, the dragon's numbers
    [0.5, 0.5, 0.55, 0.9, 5, 0.55], // a long frame: the easing saturates at 1
  ];
  for (const [dyaw, dt, gain, limit, rate, want] of cases) {
    const m = fresh();
    bankStep(m, 1, dt, gain, limit, rate);
    const roll = bankStep(m, 1 + dyaw, dt, gain, limit, rate);
    assert.ok(near(roll, want), `${dyaw} → ${roll}, want ${want}`);
  }
});

test('a steady turn settles on its target; no time, no yaw or a first frame changes nothing', () => {
  const m = fresh();
  let yaw = 0;
  assert.equal(bankStep(m, 2.5, 1 / 60, 0.55, 0.9, 5), 0); // learns the yaw only
  yaw = 2.5;
  for (let i = 0; i < 300; i++) bankStep(m, (yaw += 0.01), 1 / 60, 0.55, 0.9, 5);
  assert.ok(near(m.roll, 0.55 * 0.6, 1e-6));
  const before = m.roll;
  assert.equal(bankStep(m, yaw + 1, 0, 0.55, 0.9, 5), before);
  assert.equal(bankStep(m, Number.NaN, 1 / 60, 0.55, 0.9, 5), before);
  assert.ok(Number.isFinite(m.roll));
});

test('turning across the ±π seam is a small turn, not a full circle', () => {
  const m = fresh();
  bankStep(m, Math.PI - 0.005, 1 / 60, 0.55, 0.9, 5);
  const roll = bankStep(m, -Math.PI + 0.005, 1 / 60, 0.55, 0.9, 5);
  assert.ok(near(roll, 0.55 * 0.6 * (5 / 60), 1e-6), `${roll}`);
});
