import { test } from 'node:test';
import assert from 'node:assert/strict';
import { LineList, chatRules, feedRules } from './feedLines.js';

test('a line past the cap pushes out the oldest: 6 in the feed, 5 in the chat', () => {
  for (const [rules, cap] of [[feedRules, 6], [chatRules, 5]]) {
    const dropped = [];
    const list = new LineList(rules, (item) => dropped.push(item));
    for (let i = 1; i <= cap + 1; i++) list.push(i, i * 0.1);
    assert.equal(list.length, cap);
    assert.deepEqual(dropped, [1]);
    assert.deepEqual(list.items(), Array.from({ length: cap }, (_, i) => i + 2));
  }
});

test('lines leave by themselves when their time is up, the oldest first: 8 s in the feed, 9 s in the chat', () => {
  for (const [rules, life] of [[feedRules, 8], [chatRules, 9]]) {
    const dropped = [];
    const list = new LineList(rules, (item) => dropped.push(item));
    list.push('a', 10);
    list.push('b', 12);
    assert.equal(list.expire(10 + life - 0.01), 0);
    assert.equal(list.expire(10 + life), 1);
    assert.deepEqual(list.items(), ['b']);
    assert.equal(list.expire(12 + life + 5), 1);
    assert.deepEqual(dropped, ['a', 'b']);
  }
});

test('clearing drops every line', () => {
  const dropped = [];
  const list = new LineList(feedRules, (item) => dropped.push(item));
  list.push('a', 0);
  list.push('b', 0);
  list.clear();
  assert.equal(list.length, 0);
  assert.deepEqual(dropped, ['a', 'b']);
});
