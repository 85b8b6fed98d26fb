import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lifeCaption } from './lifeCaption.js';
import { tickSlack } from '../../base/tickSlack.js';

const me = (life, more = {}) => ({ name: 'Ada', role: { name: 'Thief' }, alive: true, life, maxLife: 85, respT: 0, ...more });

test('the life caption: damage taken in whole percent, a warning below the warning fraction', () => {
  const cases = [
    [85, 'Life: -0%', false],
    [42.5, 'Life: -50%', false],
    [12.76, 'Life: -85%', false],
    [12.7, 'WARNING  Life: -85%', true],
    [1, 'WARNING  Life: -99%', true],
  ];
  for (const [life, right, low] of cases) {
    const c = lifeCaption(me(life), 0.15);
    assert.equal(c.left, 'Thief · Ada');
    assert.deepEqual([c.right, c.low, c.blink], [right, low, low], `life ${life}`);
    assert.equal(c.frac, life / 85);
  }
});

test('struck out, the caption counts the seconds down and the bar is empty', () => {
  const seen = [];
  // The regeneration timer as the ticks run it down, until the actor
  // regenerates.
  for (let respT = 5; respT > tickSlack; respT -= 1 / 60) {
    const c = lifeCaption(me(0, { alive: false, respT }), 0.15);
    assert.equal(c.frac, 0);
    assert.ok(c.blink);
    if (seen.at(-1) !== c.right) seen.push(c.right);
  }
  assert.deepEqual(seen, ['STRIKE OUT 5s', 'STRIKE OUT 4s', 'STRIKE OUT 3s', 'STRIKE OUT 2s', 'STRIKE OUT 1s']);
});
