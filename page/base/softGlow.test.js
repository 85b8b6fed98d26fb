import { test } from 'node:test';
import assert from 'node:assert/strict';
import { softGlowTexture } from './softGlow.js';

test('the glow is brightest at its centre and fades to nothing before its edge, so no square or disc shows', () => {
  const { data, width } = softGlowTexture().image;
  const alpha = (x, y) => data[(y * width + x) * 4 + 3];
  const c = width / 2;
  assert.ok(alpha(c, c) > 240);
  for (let i = 0; i < width; i++) {
    for (const [x, y] of [[i, 0], [0, i], [i, width - 1], [width - 1, i]]) assert.equal(alpha(x, y), 0, `edge ${x}, ${y}`);
  }
  // Falling all the way out along a radius, never rising again.
  for (let x = c + 1; x < width; x++) assert.ok(alpha(x, c) <= alpha(x - 1, c));
  assert.ok(alpha(c + width / 4, c) < alpha(c, c) / 2, 'soft, not a flat disc');
});
