import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';
import { blast, buildPiece, hitChunk, removeChunk } from './pieceChanges.js';
import { respawnPoint, setStage, updateWorld } from './worldTick.js';

const tick = 1 / 60;
// Ticks the world for `seconds`; `standing(frame)` lists the pieces a walker
// stands on in that tick, as the walkers would record it.
function run(world, seconds, standing = () => []) {
  for (let i = 0, n = Math.round(seconds / tick); i < n; i++) {
    world.frame = (world.frame ?? 0) + 1;
    for (const c of standing(world.frame)) {
      c.occ = world.frame;
      c.occN++;
    }
    updateWorld(world, tick, world.frame);
  }
}

const crumbler = (world, extra = {}) =>
  world.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 1, thick: 1, crumble: true, regrow: 5, ...extra });

test('building: a seventh piece pushes the oldest out; walls age away after 16 s, bridges stay', () => {
  const world = new World('test');
  const pieces = [];
  for (let i = 0; i < 7; i++) {
    pieces.push(buildPiece(world, { x: i * 10, z: 0, hx: 1, hz: 3, top: 3, thick: i === 6 ? 4 : 0.4, kind: 'built' }));
  }
  assert.equal(world.built.length, 6);
  assert.equal(pieces[0].alive, false);
  assert.ok(world.anim.some((a) => a.m === pieces[0].mesh && a.kill), 'the oldest falls away');
  assert.ok(Math.abs(pieces[6].mesh.scale.x - 2 * 0.05) < 1e-9, 'a new piece starts small');
  run(world, 15.9);
  assert.equal(pieces[6].alive, true);
  run(world, 0.2);
  assert.equal(pieces[6].alive, false, 'the wall is gone after 16 s');
  assert.equal(pieces[5].alive, true, 'a thin bridge of the same age stays');
});

test('hits on crumbling and destructible pieces', () => {
  const world = new World('test');
  const c = crumbler(world);
  assert.equal(hitChunk(world, c, 39), false);
  assert.equal(c.shakeT, 0);
  assert.equal(hitChunk(world, c, 40), true);
  assert.equal(c.forced, true);
  assert.equal(c.shakeT, 1.4);
  const d = crumbler(world, { x: 20 });
  d.shakeT = 0.5;
  hitChunk(world, d, 80);
  assert.equal(d.shakeT, 0.5, 'a shorter shake already running is kept');

  const wall = world.addBox({ x: 40, z: 0, hx: 0.5, hz: 3, top: 4, thick: 4, destructible: true, hp: 70 });
  assert.equal(hitChunk(world, wall, 69), false);
  assert.equal(wall.alive, true);
  assert.equal(hitChunk(world, wall, 70), true);
  assert.equal(wall.alive, false);
  assert.equal(world.chunks.includes(wall), false);
  assert.doesNotThrow(() => removeChunk(world, wall), 'removing twice is harmless');

  const rock = world.addBox({ x: 60, z: 0, hx: 2, hz: 2, top: 1 });
  assert.equal(hitChunk(world, rock, 500), false);
  assert.equal(hitChunk(world, world.setFloor(0), 500), false);
  assert.equal(hitChunk(world, null, 500), false);
});

test('a blast breaks what lies within its radius and height band', () => {
  const world = new World('test');
  const near = world.addBox({ x: 3, z: 0, hx: 1, hz: 1, top: 2, thick: 2, destructible: true, hp: 10 });
  const far = world.addBox({ x: 9, z: 0, hx: 1, hz: 1, top: 2, thick: 2, destructible: true, hp: 10 });
  const high = world.addBox({ x: 0, z: 3, hx: 1, hz: 1, top: 30, thick: 2, destructible: true, hp: 10 });
  assert.equal(blast(world, 0, 1, 0, 5, 50), 1);
  assert.deepEqual([near.alive, far.alive, high.alive], [false, true, true]);
});

test('crumbling: a walker holds the shake, leaving starts it, and the piece regrows', () => {
  const world = new World('test');
  const c = crumbler(world);
  run(world, 3, () => [c]);
  assert.equal(c.shakeT, 0, 'steady while stood on');
  run(world, tick);
  assert.ok(Math.abs(c.shakeT - (2 - tick)) < 1e-9, 'the walker left: a 2 s shake, running from this tick');
  run(world, 1, () => [c]);
  assert.ok(Math.abs(c.shakeT - (2 - tick)) < 1e-9, 'a walker back on it holds the shake');
  run(world, 1.99);
  assert.equal(c.alive, true);
  run(world, 0.05);
  assert.equal(c.alive, false);
  assert.equal(world.chunks.includes(c), true, 'a regrowing piece stays listed');
  assert.ok(Math.abs(c.regrowT - 5) < 0.05);
  run(world, 5 + 1.1);
  assert.equal(c.alive, false, 'solid only when the rise ends');
  run(world, 0.15);
  assert.equal(c.alive, true);
});

test('a crumbled piece is solid again on the same tick with its mesh or without one', async (t) => {
  // Regrowth 5 s, then 72 ticks of rise; a 1 s regrowth is over before the
  // 2.6 s fall of the mesh, which must then not hide the risen piece.
  for (const [name, extra] of [['mesh', {}], ['no mesh', { nomesh: true }], ['short regrowth', { regrow: 1 }]]) {
    await t.test(name, () => {
      const world = new World('test');
      const c = crumbler(world, extra);
      c.shakeT = tick / 2;
      run(world, tick);
      assert.equal(c.alive, false);
      let waited = 0;
      while (c.riseT === 0 && waited < 600) {
        run(world, tick);
        waited++;
      }
      assert.equal(waited, c.regrow * 60, 'the rise starts on the tick the regrowth ends');
      assert.ok(Math.abs(c.riseT - 1.2) < 1e-9);
      run(world, 71 * tick);
      assert.equal(c.alive, false);
      if (c.mesh) assert.ok(c.mesh.visible && c.mesh.position.y < 0.5 && c.mesh.position.y > 0.5 - 1, 'nearly up');
      run(world, tick);
      assert.deepEqual([c.alive, c.riseT], [true, 0]);
      run(world, 3);
      if (c.mesh) assert.deepEqual([c.mesh.visible, c.mesh.position.y], [true, 0.5], 'at rest, shown');
    });
  }
});

test('two walkers past twoMax force the piece down even while they stay', () => {
  const world = new World('test');
  world.twoMax = 5;
  const c = crumbler(world);
  const two = (frame) => (c.occN = 1, [c]);
  run(world, 5.05, two);
  assert.equal(c.forced, true);
  assert.ok(Math.abs(c.shakeT - 1.6) < 0.05);
  run(world, 1.6, two);
  assert.equal(c.alive, false);
});

test('stages lengthen regrowth and shorten the shake after leaving', () => {
  const world = new World('test');
  let seen = null;
  world.onStage = (n) => (seen = n);
  setStage(world, 3);
  assert.equal(seen, 3);
  const c = crumbler(world);
  run(world, tick, () => [c]);
  run(world, tick);
  assert.ok(Math.abs(c.shakeT - (1.2 - tick)) < 1e-9);
  run(world, 1.25);
  assert.ok(Math.abs(c.regrowT - 5 * 1.24) < 0.1, `regrowT ${c.regrowT}`);
});

test('a piece without regrowth leaves the list, and the scan goes on past it', () => {
  const world = new World('test');
  const a = crumbler(world, { regrow: 0, x: 0 });
  const b = crumbler(world, { regrow: 0, x: 10 });
  a.shakeT = b.shakeT = tick / 2;
  run(world, tick);
  assert.deepEqual([a.alive, b.alive], [false, false]);
  assert.equal(world.chunks.length, 0);
});

test('respawn near home is the start; farther out it is 45 m closer, on a usable piece', () => {
  const world = new World('test');
  world.starts = [{ x: 0, y: 0, z: 0 }];
  world.setFloor(0);
  const island = world.addBox({ x: 60, z: 0, hx: 5, hz: 5, top: 8 });
  assert.deepEqual(respawnPoint(world, 0, 50, 3, 0, 45), { x: 0, y: 0, z: 0 });
  const back = respawnPoint(world, 0, 100, 8, 0, 45);
  assert.deepEqual(back, { x: island.x, y: 8, z: 0 });
  const floorOnly = new World('test');
  floorOnly.starts = [{ x: 0, y: 0, z: 0 }];
  floorOnly.setFloor(-2);
  assert.deepEqual(respawnPoint(floorOnly, 0, 0, 0, 100, 45), { x: 0, y: -2, z: 55 });
});

test('a match starting at frame 0 does not find every crumbling piece stood on', () => {
  const world = new World('test');
  const c = crumbler(world);
  world.update(tick, 0);
  world.update(tick, 1);
  assert.equal(c.shakeT, 0);
  assert.equal(c.wasOcc, false);
});
