import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fitBounds, viewBounds } from './mapBounds.js';

const box = (x, z, hx, hz, yaw = 0, more = {}) => ({
  type: 'box', x, z, hx, hz, cos: Math.cos(yaw), sin: Math.sin(yaw), walk: true, br: Math.hypot(hx, hz), kind: 'rock', ...more,
});
const cyl = (x, z, r, more = {}) => ({ type: 'cyl', x, z, r, walk: true, br: r, kind: 'rock', ...more });

const fit = (world, size = 190) => fitBounds({ starts: [], chunks: [], spots: [[], [], []], ...world }, size, {});

test('the starts alone: their box padded by 14 m, with a 6 px margin on the small map', () => {
  const b = fit({ starts: [{ x: -40, z: 0 }, { x: 40, z: 0 }] });
  assert.deepEqual([b.x, b.z], [0, 0]);
  assert.equal(b.scale, (190 - 12) / 108);
  // The large map keeps the margin in proportion.
  assert.equal(fit({ starts: [{ x: -40, z: 0 }, { x: 40, z: 0 }] }, 900).scale, (900 - 900 * 12 / 190) / 108);
});

test('pieces, ring and spots widen the bounds; lots and big non-walkable slabs do not', () => {
  const starts = [{ x: 0, z: 0 }];
  const span = (world) => {
    const b = fit({ starts, ...world });
    return [b.x, b.z, 178 / b.scale];
  };
  const cases = [
    ['a turned box by its rotated extents', { chunks: [box(100, 0, 20, 2, Math.PI / 2)] }, [44, 0, 116]],
    ['a cylinder by its radius', { chunks: [cyl(0, -100, 10)] }, [0, -48, 124]],
    ['a small non-walkable piece counts', { chunks: [cyl(0, 100, 5, { walk: false })] }, [0, 45.5, 119]],
    ['a huge non-walkable slab does not', { chunks: [box(0, 0, 500, 500, 0, { walk: false, br: 707 })] }, [0, 0, 28]],
    ['a building lot does not', { chunks: [box(200, 0, 5, 5, 0, { kind: 'lot' })] }, [0, 0, 28]],
    ['the world ring, 4 m beyond its outer edge', { ring: { x: 0, z: 0, outer: 60 } }, [0, 0, 128]],
    ['every power-up spot, padded by 4 m', { spots: [[{ x: 0, z: 60 }], [], [{ x: 0, z: -60 }]] }, [0, 0, 128]],
  ];
  for (const [name, world, want] of cases) {
    span(world).forEach((v, i) => assert.ok(Math.abs(v - want[i]) < 1e-9, `${name}: ${span(world)} ≠ ${want}`));
  }
});

test('a world\'s own view sets centre and span as given', () => {
  assert.deepEqual(viewBounds({ x: 500, z: -20, span: 900 }, 190, {}), { x: 500, z: -20, scale: 190 / 900 });
});
