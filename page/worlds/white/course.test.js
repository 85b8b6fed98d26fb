import assert from 'node:assert/strict';
import { test } from 'node:test';
import { matchRng } from '../../match/seededRng.js';
import { makeCourse } from './course.js';
import { YAW, courseShape, cycleKind, drawCourseSeed } from './courseShape.js';
import { beastSlot, makeSegment } from './segments.js';

const shapeOf = (seed) => {
  const { seed: s, ph } = drawCourseSeed(matchRng(seed));
  return courseShape(s, ph);
};

// Everything a segment holds, as plain numbers, for comparing two builds.
const dump = (seg) => JSON.stringify({
  objs: seg.objs.map((o) => [o.m, o.x, o.y, o.z, o.s, o.yaw]),
  spots: seg.spots,
  feature: seg.feature && [seg.feature.m, seg.feature.x],
});

test('course functions: centre through the origin, seeds decide, widths and kinds in range', () => {
  const a = shapeOf(3);
  const b = shapeOf(3);
  const c = shapeOf(4);
  assert.equal(a.cz(0), 0);
  assert.equal(c.cz(0), 0);
  for (const x of [0, 500, 2345, 9000]) {
    assert.equal(a.H(x, a.cz(x) + 17), b.H(x, b.cz(x) + 17));
    assert.ok(a.hw(x) >= 135 && a.hw(x) <= 295);
  }
  assert.notEqual(a.cz(3000), c.cz(3000));
  assert.deepEqual([0, 1, 2, 3, 4, 5, 6, 7].map(cycleKind), ['open', 'mon', 'valley', 'mon', 'outcrop', 'faces', 'open', 'mon']);
  // Valley cycles narrow the lanes to the channel; elsewhere lane ±1 reaches the edges less 56 m.
  const x = 640 * 2 + 320;
  assert.ok(a.V(x) > 0.9);
  assert.equal(a.lane(x, 1) - a.lane(x, -1), 88);
  assert.ok(Math.abs(a.lane(100, 1) - a.cz(100) - (a.hw(100) - 56)) < 1e-9);
  assert.ok(a.H(x, a.lane(x, 0) + 150) > a.H(x, a.lane(x, 0)) + 60, 'valley walls rise');
});

test('segments depend only on seed and index, whatever the order they are asked for', () => {
  const shape = shapeOf(9);
  const forward = [0, 1, 2, 3, 4, 5].map((i) => dump(makeSegment(shape, i)));
  const backward = [5, 3, 1, 4, 0, 2].map((i) => [i, dump(makeSegment(shape, i))]).sort((p, q) => p[0] - q[0]).map((p) => p[1]);
  assert.deepEqual(backward, forward);
  const s0 = makeSegment(shape, 0);
  const s1 = makeSegment(shape, 1);
  assert.equal(s0.objs.length + s0.spots.length + s1.objs.length + s1.spots.length, 0);
  const s2 = makeSegment(shape, 2);
  assert.ok(s2.objs.length > 0 && s2.objs.every((o) => o.x >= 320));
  assert.notEqual(dump(makeSegment(shapeOf(10), 5)), forward[5]);
  assert.deepEqual([2, 3, 4, 5, 7, 13].map(beastSlot), [null, { kind: 'bear', side: -1 }, null, { kind: 'wolf', side: 1 },
    { kind: 'tiger', side: -1 }, { kind: 'bear', side: 1 }]);
});

// A bare board body, as boardMovement hands it to the collision.
const board = (x, y, z, yaw) => ({
  pos: { x, y, z }, vel: { x: 0, y: 0, z: 0 }, yaw, bs: 40, hitCd: 0, stagger: 0, flightAll: false, has: () => false,
});

test('a board at the cliff slides along it, keeps heading forward, and is hurt only when its cooldown is out', () => {
  const shape = shapeOf(3);
  const hits = [];
  const world = { chunks: [], hazardName: '', chunkAt: () => null };
  const course = makeCourse(shape, world, { damage: (a, n) => hits.push([world.hazardName, n]), puff() {}, sfx() {} });
  const x = 200;
  const edge = shape.cz(x) + shape.hw(x) - 2;
  const a = board(x, shape.H(x, edge) + 1.4, edge + 3, YAW - 0.3); // heading a little towards +z, into the cliff
  a.hitCd = 0.5;
  course.collide(a, x - 0.5, edge, 0.5);
  assert.equal(a.pos.z, edge);
  assert.equal(hits.length, 0);
  assert.ok(-Math.sin(a.yaw) > 0.25, 'still going +x');
  assert.ok(Math.abs(-Math.cos(a.yaw)) < 1e-9, 'turned along the wall');
  const b = board(x, shape.H(x, edge) + 1.4, edge + 3, YAW - 0.3);
  course.collide(b, x - 0.5, edge, 0.5);
  assert.equal(hits.length, 1);
  assert.equal(hits[0][0], 'THE ICE CLIFFS');
  assert.equal(b.hitCd, 0.8);
});

test('free lanes avoid props; blocked space beyond the cliffs; draft pulls stragglers', () => {
  const shape = shapeOf(3);
  const course = makeCourse(shape, { chunks: [], chunkAt: () => null }, null);
  const x = 160 * 9;
  assert.ok(course.blocked(x, 10, shape.cz(x) + shape.hw(x) + 5, 0));
  const z = course.freeLane(x, x + 60, 3, shape.cz(x));
  assert.notEqual(z, null);
  assert.equal(course.blocked(x, Math.max(3, shape.H(x, z) + 1.4), z, 5), false);
  Object.assign(course.PK, { x: 1000, lead: 1100 });
  assert.ok(Math.abs(course.draft({ pos: { x: 300 } }) - 0.8) < 1e-12);
  assert.ok(Math.abs(course.draft({ pos: { x: 1800 } }) + 0.12) < 1e-12);
});
