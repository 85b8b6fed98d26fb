import assert from 'node:assert/strict';
import { test } from 'node:test';
import { angleDiff } from '../base/math.js';
import { fixtureActor, fixtureMatch } from './fixtureMatch.js';

const dt = 1 / 60;
const YAW = -Math.PI / 2; // down-course is +x

function rider(o) {
  const hits = [];
  const m = fixtureMatch((w) => {
    w.mode = 'board';
    w.course = { YAW, draft: () => 0, collide: (a, px, pz, len) => hits.push(len) };
  });
  const a = fixtureActor(m, o);
  a.pos.y = 5;
  a.yaw = YAW;
  a.cmd.yaw = YAW;
  return { m, a, hits };
}

test('a board rider stalls only while braking at the slowest speed', () => {
  // Held brake from 16: stalls once the timer passes 0.55 s.
  const { m, a } = rider();
  a.bs = 16;
  a.cmd.mz = -1;
  let t = 0;
  while (!(a.stagger > 0) && t < 2) {
    m.step();
    t += dt;
  }
  assert.ok(t > 0.55 && t < 0.55 + 2 * dt, `stalled after ${t}`);
  assert.ok(Math.abs(a.stagger - 1.1) < 1e-9);
  // Bounced up at 5 m/s, then one tick of sinking toward −14 at 60 m/s².
  assert.equal(a.vel.y, 5 - 60 * dt);
  assert.deepEqual(m.called('toast').map((c) => c.args[1]), ['Stalled: you braked too hard']);
  // While stalled it keeps its horizontal velocity and sinks toward −14.
  const vx = a.vel.x;
  m.step(60);
  assert.equal(a.vel.x, vx);
  assert.equal(a.vel.y, -14);

  // Braked for 0.6 s at speed, let go, then knocked down to 16: no stall,
  // and a short brake afterwards does not pick up the old timer.
  const r = rider();
  r.a.bs = 46;
  r.a.cmd.mz = -1;
  r.m.step(36);
  r.a.cmd.mz = 0;
  r.m.step(1);
  r.a.bs = 16;
  r.m.step(30);
  r.a.cmd.mz = -1;
  r.m.step(5);
  assert.equal(r.a.stagger, 0);
  assert.equal(r.m.called('toast').length, 0);
});

test('board top speed: burden 32 and no sprint; sprint 46; frozen exactly 16', () => {
  for (const [setup, top] of [
    [(a) => {}, 38],
    [(a) => (a.cmd.sprint = true), 46],
    [(a) => ((a.burden = true), (a.cmd.sprint = true)), 32],
    [(a) => a.add('frozen', 30), 16],
  ]) {
    const { m, a } = rider();
    a.bs = 20;
    m.step(600, (b) => {
      setup(b);
      if (!b.has('frozen')) b.cmd.mz = 1;
    });
    assert.ok(Math.abs(a.bs - top) < 1e-9, `${a.bs} vs ${top}`);
  }
});

test('the board heading stays within 1.3 rad of the course; substeps at most 0.5 m', () => {
  const { m, a, hits } = rider();
  a.bs = 38;
  a.cmd.yaw = YAW + 3;
  m.step(120);
  assert.ok(Math.abs(Math.abs(angleDiff(YAW, a.yaw)) - 1.3) < 1e-9);
  assert.ok(hits.length > 0 && hits.every((len) => len <= 0.5 + 1e-12));
  // Without a course the rider stands still.
  const m2 = fixtureMatch((w) => (w.mode = 'board'));
  const b = fixtureActor(m2);
  b.pos.y = 3;
  m2.step(30);
  assert.deepEqual([b.pos.x, b.pos.y, b.pos.z], [0, 3, 0]);
});

test('a dragon scraping a wall takes the crash damage at most every 0.9 s, drops to 16, and the feed names the hazard', () => {
  const m = fixtureMatch((w) => {
    w.mode = 'dragon';
    w.crash = 14;
    w.hazardName = 'BROKEN GLASS';
  });
  const a = fixtureActor(m);
  assert.equal(a.rad3, 4.5);
  a.pos.z = -50;
  a.pos.y = 5;
  a.bs = 34;
  a.cmd.mz = 1;
  const times = [];
  let steps = 0;
  const collide = m.world.collide3.bind(m.world);
  m.world.collide3 = (b) => {
    steps++;
    return collide(b);
  };
  for (let i = 0; i < 120; i++) {
    const n = m.called('damage').length;
    m.step();
    if (m.called('damage').length > n) {
      times.push(i);
      assert.equal(a.bs, 16);
    }
  }
  assert.equal(times.length, 3);
  assert.deepEqual([times[1] - times[0], times[2] - times[1]], [54, 54], '0.9 s apart');
  for (const c of m.called('damage')) assert.deepEqual([c.args[1], c.args[2], c.args[3], c.args[7]], [14, null, 'world', 'BROKEN GLASS']);
  // 16 to 24 m/s: one 1.5 m substep per tick.
  assert.equal(steps, 120);
});

test('a pod is the small craft; frozen riders still travel at 16', () => {
  const m = fixtureMatch((w) => {
    w.mode = 'dragon';
    w.craft = 'pod';
  });
  const a = fixtureActor(m);
  assert.deepEqual([a.pod, a.rad3, a.bs], [true, 2.3, 20]);
  a.pos.y = 100;
  a.add('frozen', 10);
  a.cmd.mz = 1;
  a.cmd.yaw = 1;
  m.step(120);
  assert.equal(a.bs, 16);
  assert.equal(a.cmd.yaw, 1, 'a frozen rider keeps its look');
  assert.ok(a.yaw > 0.9);
});

test('swimming: a stroke pushes at once, then runs 0.55 s; a mech flies with sprint', () => {
  let jerks = 0;
  const m = fixtureMatch((w) => {
    w.mode = 'swim';
    w.onJerk = () => jerks++;
  });
  const a = fixtureActor(m);
  a.pos.y = 20;
  a.cmd.mz = 1;
  a.cmd.sprint = true;
  m.step();
  assert.equal(jerks, 1);
  assert.ok(a.boost);
  assert.ok(a.vel.z < -0.92 * 7.5 + 1e-9, 'the whole push at once');
  m.step(34);
  assert.equal(jerks, 2, 'the next stroke after 0.55 s');
  assert.equal(a.grounded, false);
  const b = fixtureActor(fixtureMatch());
  b.setMech({ speed: 15, hull: 400 });
  assert.deepEqual([b.rad, b.hgt, b.rad3, b.hull], [2.2, 8, 3.6, 400]);
  b.pos.y = 30;
  b.cmd.mz = 1;
  b.cmd.sprint = true;
  for (let i = 0; i < 120; i++) b.update(dt);
  assert.ok(Math.abs(b.vel.z + 15 * 1.6) < 1e-9);
  b.setMech(null);
  assert.deepEqual([b.rad, b.hgt, b.rad3, b.hull], [0.42, 1.8, 0.9, 0]);
});
