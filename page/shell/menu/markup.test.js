import { test } from 'node:test';
import assert from 'node:assert/strict';
import { button, chip, dot, slider, tile } from './markup.js';

test('text and attribute values are escaped in every piece, and colours pass only as #rrggbb', () => {
  const nasty = '"><img src=x onerror=alert(1)>';
  const pieces = {
    button: button(nasty, nasty),
    chip: chip(nasty, nasty, true),
    tile: tile(`<b>ok</b>`, { action: nasty }),
    slider: slider(nasty, nasty, { min: 0, max: 1, step: 0.1, value: nasty, shown: nasty }),
  };
  for (const [name, html] of Object.entries(pieces)) {
    assert.ok(!html.includes('<img'), name);
    assert.ok(html.includes('&quot;&gt;&lt;img'), name);
  }
  assert.equal(dot('#12abEF'), '<span class="dot" style="background:#12abEF"></span>');
  assert.ok(!dot('red;background:url(x)').includes('url'));
  assert.ok(button('Buy', 'buy:a_fur', { disabled: true }).includes(' disabled'));
});
