import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from './combatFixture.js';

// Three a side; a stands at the origin looking along −z, everyone else far
// off until a case places them.
function field() {
  const m = arena({ size: 3 });
  const [a, a2, a3] = m.teams[0];
  const [b, b2, b3] = m.teams[1];
  put(a, 0, 0, 0);
  [a2, a3, b, b2, b3].forEach((o, i) => put(o, 200 + 20 * i, 200));
  return { m, a, a2, a3, b, b2, b3 };
}

test('meleeTarget: reach with the body radius and the dragon bonus, aim cosine, nearest', () => {
  const rows = [
    { name: 'in reach ahead', b: [0, -2.9], want: 'b' },
    { name: 'just past reach + body radius', b: [0, -2.93], want: null },
    { name: 'a dragon rider reaches 4 further', b: [0, -6.9], dragon: true, want: 'b' },
    { name: 'behind, beyond the close range', b: [0, 1], want: null },
    { name: 'behind but close enough for any direction', b: [0, 0.5], want: 'b' },
    { name: 'to the side under the default cosine .2', b: [2, -0.3], want: null },
    { name: 'to the side with minimum cosine 0', b: [2, -0.3], minCos: 0, want: 'b' },
    { name: 'too far above', b: [0, -1], y: 3.8, want: null },
    { name: 'the nearest of two', b: [0, -2.5], b2: [0.3, -1.5], want: 'b2' },
    { name: 'a dead enemy is no target', b: [0, -1], dead: true, want: null },
  ];
  for (const r of rows) {
    const s = field();
    put(s.b, r.b[0], r.b[1], 0, r.y ?? 0);
    if (r.b2) put(s.b2, r.b2[0], r.b2[1]);
    if (r.dragon) s.b.mode = 'dragon';
    if (r.dead) s.b.alive = false;
    const got = s.m.meleeTarget(s.a, 2.5, r.minCos);
    assert.equal(got, r.want && s[r.want], r.name);
  }
});

test('meleeTarget: a nearly vertical aim steers by the facing', () => {
  const s = field();
  put(s.b, 0, -2);
  s.a.cmd.pitch = -1.5;
  assert.equal(s.m.meleeTarget(s.a, 2.5), s.b);
  s.a.yaw = Math.PI;
  assert.equal(s.m.meleeTarget(s.a, 2.5), null);
});

test('aimTarget: best cosine in range and in sight; the invisible only up close', () => {
  const rows = [
    { name: 'the one nearest the aim wins', b: [0, -10], b2: [1, -10], want: 'b' },
    { name: 'a wall hides the better one', b: [0, -10], b2: [1, -10], wall: true, want: 'b2' },
    { name: 'out of range', b: [0, -31], want: null },
    { name: 'below the minimum cosine', b: [3, -10], want: null },
    { name: 'invisible beyond 4 m', b: [0, -10], invis: true, want: null },
    { name: 'invisible within 4 m', b: [0, -3], invis: true, want: 'b' },
  ];
  for (const r of rows) {
    const s = field();
    put(s.b, ...r.b);
    if (r.b2) put(s.b2, ...r.b2);
    if (r.invis) s.b.add('invis', 5);
    if (r.wall) s.m.world.addBox({ x: -0.3, z: -6, hx: 0.4, hz: 0.2, top: 4, thick: 4, nomesh: true });
    assert.equal(s.m.aimTarget(s.a, 30), r.want && s[r.want], r.name);
  }
});

test('aimTarget with allies: teammates other than the actor, invisible or not', () => {
  const s = field();
  put(s.a2, 0, -10);
  put(s.b, 0, -5);
  s.a2.add('invis', 5);
  assert.equal(s.m.aimTarget(s.a, 30, 0.96, true), s.a2);
  put(s.a2, 200, 200);
  assert.equal(s.m.aimTarget(s.a, 30, 0.96, true), null, 'never the actor itself');
});

test('rayActor: nearest along the ray within the radius, seen; invisibility does not hide', () => {
  const rows = [
    { name: 'the nearer of two on the ray', b: [0, -12], b2: [0.5, -6], want: 'b2' },
    { name: 'inside radius + .8 × body sphere', b: [1.75, -10], want: 'b' },
    { name: 'outside it', b: [1.85, -10], want: null },
    { name: 'beyond the length', b: [0, -21], want: null },
    { name: 'behind the origin', b: [0, 3], want: null },
    { name: 'invisible and far', b: [0, -15], invis: true, want: 'b' },
    { name: 'behind a wall', b: [0, -15], wall: true, want: null },
  ];
  for (const r of rows) {
    const s = field();
    put(s.b, ...r.b);
    if (r.b2) put(s.b2, ...r.b2);
    if (r.invis) s.b.add('invis', 5);
    if (r.wall) s.m.world.addBox({ x: 0, z: -8, hx: 3, hz: 0.2, top: 4, thick: 4, nomesh: true });
    assert.equal(s.m.rayActor(s.a, 20, 1.08), r.want && s[r.want], r.name);
  }
});

test('nearestAlly: the nearest living teammate under the distance, never oneself', () => {
  const s = field();
  put(s.a2, 0, -6);
  put(s.a3, 0, 4, 0, 3);
  put(s.b, 0, -1);
  assert.equal(s.m.nearestAlly(s.a, 12), s.a3);
  s.a3.alive = false;
  assert.equal(s.m.nearestAlly(s.a, 12), s.a2);
  assert.equal(s.m.nearestAlly(s.a, 6), null, 'the distance is a strict bound');
});

test('healTarget: the hurt teammate aimed at, else the lowest share of life in range', () => {
  const s = field();
  put(s.a2, 0, -10);
  put(s.a3, 8, 0);
  s.a2.life = s.a2.maxLife - 6;
  s.a3.life = 10;
  assert.equal(s.m.healTarget(s.a, 22), s.a2, 'aimed at and more than 5 short');
  s.a2.life = s.a2.maxLife - 4;
  assert.equal(s.m.healTarget(s.a, 22), s.a3, 'aimed at but nearly whole: the weakest instead');
  s.a3.life = s.a3.maxLife * 0.95;
  assert.equal(s.m.healTarget(s.a, 22), null, 'nobody below 92 %');
  s.a3.life = 10;
  put(s.a3, 30, 0);
  assert.equal(s.m.healTarget(s.a, 22), null, 'the weakest is out of range');
  s.a.life = 1;
  assert.equal(s.m.healTarget(s.a, 22), null, 'the healer is not its own target');
});
