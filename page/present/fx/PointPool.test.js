import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gravity, parkY, PointPool } from './PointPool.js';
import { puff } from './puff.js';
import { qualityPresets } from '../../shell/qualityPresets.js';

// Draws in turn from `list`, over and over.
const drawsOf = (list) => {
  let k = 0;
  return () => list[k++ % list.length];
};

test('the pool takes slots at a cursor that wraps, overwriting the oldest, and never grows', () => {
  const pool = new PointPool(4);
  const arrays = [pool.pos, pool.col, pool.vel, pool.life];
  for (let k = 0; k < 6; k++) puff(pool, k, 0, 0, 0, 1, 4, Math.random);
  assert.equal(pool.cursor, 2);
  assert.equal(pool.pos[0], 4, 'the fifth particle took the first, oldest slot');
  assert.equal(pool.live, 4, 'overwriting a live slot does not count it twice');
  assert.deepEqual([pool.pos, pool.col, pool.vel, pool.life], arrays);
  assert.equal(pool.pos.length, 12);
});

test('on the low preset a win puff and an explosion fit, and 600 puffs in a frame stay inside the budget', () => {
  const n = qualityPresets.low.particles;
  const pool = new PointPool(n);
  const pos = pool.pos;
  puff(pool, 0, 0, 0, 0, 60, 9, Math.random);
  puff(pool, 5, 0, 0, 0, 34, 9, Math.random);
  assert.equal(pool.live, 94);
  for (let k = 0; k < 600; k++) puff(pool, k, 0, 0, 0, 8, 4, Math.random);
  assert.equal(pool.live, n);
  assert.equal(pool.pos, pos);
  assert.equal(pool.pos.length, 3 * n);
  // A burst larger than the whole pool fills it once and stops there.
  const cursor = pool.cursor;
  puff(pool, 0, 0, 0, 0, 10 * n, 4, Math.random);
  assert.equal(pool.cursor, cursor);
});

test('a puff throws up and out, falls under light gravity and is parked when its life runs out', () => {
  const pool = new PointPool(8);
  // a = 0, c = 0, u = .5: straight out along x at .8 × speed, up at .3 × speed.
  puff(pool, 1, 2, 3, 0, 1, 10, drawsOf([0, 0.5, 0.5, 0.5]));
  assert.ok(Math.abs(pool.vel[0] - 8) < 1e-5);
  assert.ok(Math.abs(pool.vel[1] - 3) < 1e-5);
  assert.ok(Math.abs(pool.life[0] - 0.8) < 1e-6);
  pool.step(0.1);
  assert.ok(Math.abs(pool.vel[1] - (3 - gravity * 0.1)) < 1e-5);
  assert.ok(Math.abs(pool.pos[0] - 1.8) < 1e-5);
  assert.ok(Math.abs(pool.pos[1] - (2 + 0.1 * (3 - gravity * 0.1))) < 1e-5);
  assert.equal(pool.step(0.75), true);
  assert.equal(pool.pos[1], parkY);
  assert.equal(pool.live, 0);
  assert.equal(pool.step(0.1), false, 'nothing live: nothing to upload');
});

test('puff lives lie between .5 and 1.1 s and the spread covers every direction', () => {
  const pool = new PointPool(400);
  puff(pool, 0, 0, 0, 0, 400, 4, Math.random);
  let east = 0;
  let west = 0;
  for (let i = 0; i < 400; i++) {
    assert.ok(pool.life[i] >= 0.5 && pool.life[i] < 1.1);
    if (pool.vel[3 * i] > 0) east++;
    else west++;
  }
  assert.ok(east > 100 && west > 100);
});
