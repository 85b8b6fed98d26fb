import { test } from 'node:test';
import assert from 'node:assert/strict';
import { RepeatWrapping } from 'three';
import { tileNoise } from './tileNoise.js';
import { waterNormalMap, waterNormalPixels } from './waterNormalMap.js';

const decode = (px, x, y) => {
  const o = (y * 256 + x) * 4;
  return [0, 1, 2].map((k) => (px[o + k] / 255) * 2 - 1);
};

test('every pixel is an upward unit normal', () => {
  const px = waterNormalPixels();
  for (let y = 0; y < 256; y++) {
    for (let x = 0; x < 256; x++) {
      const [nx, ny, nz] = decode(px, x, y);
      assert.ok(Math.abs(Math.hypot(nx, ny, nz) - 1) < 0.02 && nz > 0.5, `${x},${y}`);
      assert.equal(px[(y * 256 + x) * 4 + 3], 255);
    }
  }
});

test('slopes at the edges wrap to the far side', () => {
  const n = tileNoise(256, 5, 31337);
  const px = waterNormalPixels();
  for (const [x, y] of [[0, 0], [255, 255], [0, 130], [77, 255]]) {
    const dx = 6 * (n[y * 256 + ((x + 1) % 256)] - n[y * 256 + ((x + 255) % 256)]);
    const dy = 6 * (n[((y + 1) % 256) * 256 + x] - n[((y + 255) % 256) * 256 + x]);
    const len = Math.hypot(dx, dy, 1);
    const [nx, ny] = decode(px, x, y);
    assert.ok(Math.abs(nx + dx / len) < 0.01 && Math.abs(ny + dy / len) < 0.01, `${x},${y}`);
  }
});

test('one cached repeating texture', () => {
  const tex = waterNormalMap();
  assert.equal(waterNormalMap(), tex);
  assert.equal(tex.image.width, 256);
  assert.equal(tex.image.height, 256);
  assert.equal(tex.wrapS, RepeatWrapping);
  assert.equal(tex.wrapT, RepeatWrapping);
});
