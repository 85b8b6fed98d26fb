import { test } from 'node:test';
import assert from 'node:assert/strict';
import { actionText, actionValue, parseAction } from './actionText.js';

test('an action text splits into its kind and up to two operands', () => {
  assert.deepEqual(parseAction('opt:size:3'), { kind: 'opt', a: 'size', b: '3' });
  assert.deepEqual(parseAction('go:shop'), { kind: 'go', a: 'shop', b: undefined });
  assert.deepEqual(parseAction('quick'), { kind: 'quick', a: undefined, b: undefined });
  assert.equal(actionText('opt', 'foe', 'random'), 'opt:foe:random');
  assert.equal(actionText('reset'), 'reset');
});

test('operands become booleans and numbers where they read as such, and stay text otherwise', () => {
  const cases = [
    ['true', true], ['false', false], ['3', 3], ['0', 0], ['.05', 0.05], ['0.5', 0.5], ['-2', -2],
    ['random', 'random'], ['white', 'white'], ['', ''], ['1e3', '1e3'], ['0x10', '0x10'], ['3 ', '3 '],
    ['#c98d5e', '#c98d5e'], [undefined, undefined],
  ];
  for (const [text, value] of cases) assert.equal(actionValue(text), value, `"${text}"`);
});
