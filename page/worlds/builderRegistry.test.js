import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from '../physics/World.js';
import { fixedRng } from './fixedRng.js';
import { builderFor, buildWorld, isBuilt, registerBuilder } from './builderRegistry.js';
import { fallNameOf, holdAggroOf, homeOf, musicOf, paceOf, seatSpot, worldIsDark } from './worldDefaults.js';
import { registerTestWorlds } from './testWorlds.js';

registerTestWorlds();

// Everything the simulation reads of a layout, in order.
function digest(w) {
  const chunks = w.chunks.map((c) => [c.id, c.type, c.x, c.z, c.hx, c.hz, c.r, c.yaw, c.dy, c.top, c.thick, c.walk,
    c.kind, c.destructible, c.hp].join());
  return JSON.stringify({ chunks, floor: w.floor?.top, starts: w.starts, spots: w.spots, killY: w.killY });
}

function build(seed, bare, id = 'test-flat') {
  const rng = fixedRng(seed);
  const w = buildWorld(new World(id), rng, {}, {}, bare);
  return { w, next: rng() };
}

test('the same seed gives the same layout, with and without the scenery step', () => {
  const full = build(11, false);
  const bare = build(11, true);
  const again = build(11, false);
  assert.equal(digest(full.w), digest(bare.w));
  assert.equal(digest(full.w), digest(again.w));
  // The scenery draws from its own generator: the match's is where the layout left it.
  assert.equal(full.next, bare.next);
  assert.notEqual(digest(build(12, false).w), digest(full.w));
  // Bare draws nothing but the actors: no scenery, and the pieces hidden.
  assert.ok(full.w.root.children.length > bare.w.root.children.length);
  assert.equal(bare.w.root.visible, false);
  assert.equal(full.w.root.visible, true);
  // The scenery's own picture is the same each time too.
  const marks = (w) => w.root.children.filter((m) => !w.chunks.some((c) => c.mesh === m)).map((m) => m.position.toArray());
  assert.deepEqual(marks(full.w), marks(again.w));
});

test('the test world has a floor, starts facing each other and spots of every tier', () => {
  const { w } = build(5, true);
  assert.equal(w.floor.top, 0);
  assert.deepEqual(w.starts.map((s) => s.x), [-40, 40]);
  assert.deepEqual(w.spots.map((s) => s.length > 0), [true, true, true]);
  assert.ok(w.chunks.some((c) => c.dy > 0));
  assert.equal(w.chunks.filter((c) => c.kind === 'crate').length, 6);
  // Start to start on foot, over the floor.
  const a = w.nearestNode(-40, 0, 0, 5);
  const b = w.nearestNode(40, 0, 0, 5);
  assert.ok(w.path(a, b));
});

test('a builder may be a bare layout function or a record of layout, views and scenery; bare skips only the scenery', () => {
  const calls = [];
  const fn = (world, rng, cfg, match) => calls.push(['layout', world.id, cfg.mode, match.tag]);
  fn.scenery = (world, rand) => calls.push(['scenery', typeof rand.range]);
  registerBuilder('fn-world', fn);
  registerBuilder('rec-world', {
    layout: () => calls.push(['rec']),
    views: (world, match) => calls.push(['views', world.music, match.tag]),
  });
  assert.ok(isBuilt('fn-world') && isBuilt('rec-world') && !isBuilt('nowhere'));
  assert.equal(builderFor('nowhere'), null);
  buildWorld(new World('fn-world'), fixedRng(1), { mode: 'quick' }, { tag: 7 }, false);
  buildWorld(new World('fn-world'), fixedRng(1), { mode: 'quick' }, { tag: 7 }, true);
  buildWorld(new World('rec-world'), fixedRng(1), {}, { tag: 8 }, false);
  buildWorld(new World('rec-world'), fixedRng(1), {}, { tag: 9 }, true);
  // The views come after the defaults are filled (music is 'menu' by then).
  assert.deepEqual(calls, [['layout', 'fn-world', 'quick', 7], ['scenery', 'function'], ['layout', 'fn-world', 'quick', 7],
    ['rec'], ['views', 'menu', 8], ['rec'], ['views', 'menu', 9]]);
});

test('value defaults are filled after the layout, hooks are left for their readers', () => {
  registerBuilder('sparse', (w) => {
    w.music = 'tower';
    w.rare = [];
    w.starts = [{ x: -5, y: 1, z: 0, yaw: 0 }, { x: 5, y: 1, z: 0, yaw: Math.PI }];
  });
  const w = buildWorld(new World('sparse'), fixedRng(1), {}, {}, true);
  assert.deepEqual([w.music, w.holdAggro, w.dim, w.feature, w.pace, w.dooms, w.rare], ['tower', 11, 0, [], {}, [], []]);
  for (const hook of ['seat', 'home', 'holdPoint', 'botGoal', 'cruiseY', 'mapView', 'tick', 'onStage', 'frame', 'fallName']) {
    assert.equal(w[hook], undefined, hook);
  }
  assert.equal(w.leave, undefined); // the crumble default of the World's tick
  // Readers' defaults, then the world's own values.
  assert.equal(homeOf(w, 1), w.starts[1]);
  assert.equal(musicOf({}), 'menu');
  assert.equal(holdAggroOf({}), 11);
  assert.equal(fallNameOf(w), 'THE WORLD');
  assert.deepEqual(paceOf(w, { r1: 0.5 }), { len: 600, r0: 0.05, r1: 0.5, press: 0.9, pat: 2.5 });
  w.pace = { len: 1300, pat: 5 };
  assert.deepEqual(paceOf(w, undefined), { len: 1300, r0: 0.05, r1: 0.3, press: 0.9, pat: 5 });
  w.home = (team) => ({ x: team, y: 9, z: 0 });
  w.fallName = 'THE FALL';
  assert.equal(homeOf(w, 1).y, 9);
  assert.equal(fallNameOf(w), 'THE FALL');
  const seat = seatSpot(w, 0, 4, 5, null);
  assert.ok(Math.abs(seat.x - (-5 + 3.6)) < 1e-12 && seat.y === 1);
  w.seat = (team, s) => (s === 0 ? { x: 99, y: 0, z: 0 } : null);
  assert.equal(seatSpot(w, 0, 0, 5, null).x, 99);
  assert.ok(Math.abs(seatSpot(w, 0, 1, 5, null).x - (-5 - 1.8)) < 1e-12);
  for (const [meta, dim, dark] of [[{ dark: 1 }, 0, true], [{ dark: 0 }, 0.5, false], [{ dark: 0 }, 0.51, true], [null, 0, false]]) {
    assert.equal(worldIsDark(meta, { dim }), dark, `${meta?.dark} ${dim}`);
  }
});

test('a world without a builder still gets ground and two starts, never a crash in seating', () => {
  const w = buildWorld(new World('not-yet'), fixedRng(1), {}, {}, false);
  assert.equal(w.floor.top, 0);
  assert.equal(w.starts.length, 2);
  assert.ok(seatSpot(w, 1, 0, 5, null, {}).x > 0);
});
