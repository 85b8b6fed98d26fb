import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clockText, endLine, endTitle, payLine } from './endTexts.js';

test('titles', () => {
  assert.equal(endTitle('tutorial', true, false, 'Ravens'), 'Tutorial complete');
  assert.equal(endTitle('quick', true, true, 'Ravens'), 'Victory');
  assert.equal(endTitle('quick', true, false, 'Ravens'), 'Defeat');
  assert.equal(endTitle('watch', false, false, 'Crimson'), 'Crimson win');
});

test('pay lines', () => {
  const cases = [
    [['quick', true, true, 120, 'thief'], '+ N 120 · Thief rate'],
    [['training', true, true, 60, 'thief'], '+ N 60 · Thief, training pays half'],
    [['duel', true, true, 100, 'thief'], '+ N 100 · Duel win'],
    [['custom', true, true, 0, 'thief'], 'This mode pays no notes'],
    [['quick', true, false, 0, 'thief'], 'Losing pays nothing'],
    [['watch', false, false, 0, undefined], null],
  ];
  for (const [args, want] of cases) assert.equal(payLine(...args), want, args.join(' '));
});

test('play time reads as minutes and two-digit seconds', () => {
  assert.equal(clockText(0), '0:00');
  assert.equal(clockText(65.9), '1:05');
  assert.equal(clockText(600), '10:00');
  assert.equal(clockText(NaN), '0:00');
  assert.equal(endLine('Bot 3', 'Ravens', 125), 'Bot 3 combined the Artifacts for Ravens after 2:05.');
});
