import { test } from 'node:test';
import assert from 'node:assert/strict';
import { matchPay, recordResult } from './matchRewards.js';
import { defaultRecord } from './saveDefaults.js';

test('pay by mode and outcome', () => {
  const cases = [
    ['quick', 'thief', true, 120],
    ['training', 'thief', true, 60],
    ['training', 'shield', true, 55],
    ['duel', 'fighter', true, 100],
    ['custom', 'thief', true, 0],
    ['watch', 'thief', true, 0],
    ['tutorial', 'captain', true, 0],
    ['empty', 'captain', true, 0],
    ['quick', 'thief', false, 0],
    ['duel', 'thief', false, 0],
  ];
  for (const [mode, role, won, pay] of cases) assert.equal(matchPay(mode, role, won), pay, `${mode} ${role} ${won}`);
});

test('what each outcome adds to the save record', () => {
  const cases = [
    // mode, won, ko → notes, wins, losses, duels, strikeouts, tutorial
    ['quick', true, 2, [120, 1, 0, 0, 2, false]],
    ['quick', false, 1, [0, 0, 1, 0, 1, false]],
    ['duel', true, 0, [100, 1, 0, 1, 0, false]],
    ['duel', false, 0, [0, 0, 1, 0, 0, false]],
    ['custom', true, 3, [0, 0, 0, 0, 3, false]],
    ['empty', false, 0, [0, 0, 0, 0, 0, false]],
    ['tutorial', false, 4, [0, 0, 0, 0, 4, true]],
    ['tutorial', true, 0, [0, 0, 0, 0, 0, true]],
    ['training', true, 0, [60, 1, 0, 0, 0, false]],
  ];
  for (const [mode, won, ko, want] of cases) {
    const save = defaultRecord();
    const pay = recordResult(save, { mode, roleId: 'thief', won, ko });
    const s = save.stats;
    assert.deepEqual([save.notes, s.wins, s.losses, s.duels, s.strikeouts, save.tutorial], want, `${mode} ${won}`);
    assert.equal(s.earned, pay);
  }
});

test('a missing or broken knock-out count leaves the strike-outs a number', () => {
  const save = defaultRecord();
  recordResult(save, { mode: 'quick', roleId: 'thief', won: true, ko: undefined });
  recordResult(save, { mode: 'quick', roleId: 'thief', won: true, ko: NaN });
  assert.equal(save.stats.strikeouts, 0);
  assert.equal(save.notes, 240);
});
