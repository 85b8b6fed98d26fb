import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';

// A row of touching 6 m boxes along x: each reaches only its neighbours, as
// the next but one is 6 m off, beyond the longest jump.
function row(n) {
  const w = new World('t');
  const nodes = [];
  for (let i = 0; i < n; i++) nodes.push(w.addBox({ x: i * 6, z: 0, hx: 3, hz: 2, top: 0, nomesh: true }));
  return { w, nodes };
}

test('routes', async (t) => {
  await t.test('from a node to itself is that node alone', () => {
    const { w, nodes } = row(2);
    assert.deepEqual(w.path(nodes[0], nodes[0]), [nodes[0]]);
    assert.equal(w.path(nodes[0], null), null);
  });

  await t.test('to an unreachable node is none', () => {
    const { w, nodes } = row(3);
    const far = w.addBox({ x: 100, z: 0, hx: 2, hz: 2, top: 0, nomesh: true });
    assert.equal(w.path(nodes[0], far), null);
    assert.deepEqual(w.path(nodes[0], nodes[2]), nodes, 'and the row itself is walked end to end');
  });

  await t.test('a shaking piece is never passed through but can be the goal', () => {
    const { w, nodes } = row(3);
    nodes[1].shakeT = 1.5;
    assert.equal(w.path(nodes[0], nodes[2]), null);
    assert.deepEqual(w.path(nodes[0], nodes[1]), [nodes[0], nodes[1]]);
    nodes[1].alive = false;
    assert.equal(w.path(nodes[0], nodes[1]), null, 'a dead goal is out of reach');
  });

  await t.test('a costly piece is walked round when there is a way round', () => {
    const { w, nodes } = row(3);
    const detour = [0, 1, 2].map((i) => w.addBox({ x: i * 6, z: 6, hx: 3, hz: 2, top: 0, nomesh: true }));
    nodes[1].cost = 50;
    w.navV++;
    const route = w.path(nodes[0], nodes[2]);
    assert.ok(!route.includes(nodes[1]) && route.includes(detour[1]), route.map((c) => c.id).join(' '));
  });

  await t.test('of two routes of equal cost, the first found is kept', () => {
    const w = new World('t');
    const a = w.addBox({ x: 0, z: 0, hx: 3, hz: 3, top: 0, nomesh: true });
    const upper = w.addBox({ x: 6, z: -1.5, hx: 3, hz: 1.5, top: 0, nomesh: true });
    const lower = w.addBox({ x: 6, z: 1.5, hx: 3, hz: 1.5, top: 0, nomesh: true });
    const b = w.addBox({ x: 12, z: 0, hx: 3, hz: 3, top: 0, nomesh: true });
    assert.deepEqual(w.path(a, b), [a, upper, b]);
    assert.equal(lower.pd, upper.pd);
  });

  await t.test('a route fills the caller\'s list', () => {
    const { w, nodes } = row(4);
    const out = [1, 2, 3, 4, 5, 6, 7];
    assert.equal(w.path(nodes[3], nodes[1], out), out);
    assert.deepEqual(out, [nodes[3], nodes[2], nodes[1]]);
  });

  await t.test('the floor costs 6 to enter or leave, 2500 when it is a pit bottom', () => {
    const w = new World('t');
    w.setFloor(0);
    const a = w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 0.3, dy: 0.2, nomesh: true });
    const b = w.addBox({ x: 40, z: 0, hx: 2, hz: 2, top: 0.3, dy: 0.2, nomesh: true });
    assert.deepEqual(w.path(a, b), [a, w.floor, b]);
    assert.equal(b.pd, 14);
    w.floor.cave = true;
    w.navV++;
    w.path(a, b);
    assert.equal(b.pd, 5002);
  });
});

test('nearest node', async (t) => {
  const w = new World('t');
  w.setFloor(0);
  const low = w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: 1, nomesh: true });
  w.addBox({ x: 10, z: 0, hx: 2, hz: 2, top: 2, walk: false, nomesh: true });
  const cases = [
    ['standing on a piece', [0, 1, 0], low],
    ['near the ground, the floor scores better', [8, 0, 0], w.floor],
    ['beside and above the piece, the piece scores better', [2.5, 1.5, 0], low],
    ['lower down, the floor does', [3, 1.2, 0], w.floor],
    ['a wall is never a node', [10, 2, 0], w.floor],
  ];
  for (const [name, at, want] of cases) await t.test(name, () => assert.equal(w.nearestNode(...at), want));
  await t.test('nothing within the radius', () => {
    const bare = new World('t');
    bare.addBox({ x: 30, z: 0, hx: 1, hz: 1, top: 0, nomesh: true });
    assert.equal(bare.nearestNode(0, 0, 0, 10), null);
  });
});
