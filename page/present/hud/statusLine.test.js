import { test } from 'node:test';
import assert from 'node:assert/strict';
import { statusLine } from './statusLine.js';

test('the status line: burden, the comeback rule, then effects in their fixed order', () => {
  // Effects given in a scrambled order come out in the line's own.
  const me = { burden: true, fxs: { ward: 2, speed: 4.2, frozen: 0.4, mark: 0, root: 3 } };
  assert.equal(statusLine(me, true), [
    'Carrying their Artifact: no sprint',
    'They hold both Artifacts: your power-ups are doubled',
    'Frozen 1s', 'Entangled 3s', 'Speed Burst 5s', 'Warded 2s',
  ].join('  ·  '));
});

test('seconds count up to the next whole one; an endless effect has none; nothing says nothing', () => {
  // 300 ticks of 1/60 s leave a hair over 0 or just under 5.
  let t = 5;
  for (let i = 0; i < 60; i++) t -= 1 / 60;
  assert.equal(statusLine({ fxs: { slow: t } }, false), 'Slowed 4s');
  assert.equal(statusLine({ fxs: { wings: Infinity, frozen: Infinity } }, false), 'Frozen  ·  Wings');
  assert.equal(statusLine({ burden: false, fxs: {} }, false), '');
});
