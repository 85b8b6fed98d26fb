import { test } from 'node:test';
import assert from 'node:assert/strict';
import { World } from './World.js';

const near = (a, b) => Math.abs(a - b) < 1e-9;

test('crossing feasibility', async (t) => {
  const w = new World('t');
  const cases = [
    // gap, rise, result: 0 impossible, 1 walk, 2 jump
    [0.4, 0.62, 1, 'a walk climbs no more than the body steps'],
    [0.4, 0.64, 2, 'a little higher is a jump'],
    [0.4, -0.66, 1, 'a walk drops 0.66 m'],
    [0.3, -0.7, 2, 'deeper is a jump down'],
    [0.41, 0, 2, 'a gap over 0.4 m is a jump'],
    [5.2, 0, 2, 'the longest level jump'],
    [5.21, 0, 0, ''],
    [2.99, 1.7, 2, 'the highest ledge at its longest gap'],
    [3, 1.7, 0, ''],
    [0.1, 1.71, 0, 'nothing higher than 1.7 m'],
    [9.2, -8, 2, 'a drop of 8 m adds 4 m of reach'],
    [9.2, -13, 2, 'and no more'],
    [9.21, -13, 0, ''],
    [7.2, -4, 2, 'a drop adds half its depth'],
    [7.21, -4, 0, ''],
    [1, -14, 2, 'the deepest drop taken'],
    [1, -14.01, 0, ''],
  ];
  for (const [g, rise, want, why] of cases) {
    await t.test(`gap ${g}, rise ${rise}${why ? `: ${why}` : ''}`, () => assert.equal(w._feasible(g, rise), want));
  }
});

// Two boxes along x with a gap between them; b's top `rise` above a's.
function pair(gap, rise, options = {}) {
  const w = new World('t');
  const a = w.addBox({ x: -2, z: 0, hx: 2, hz: 2, top: options.aTop ?? 0, nomesh: true });
  const b = w.addBox({ x: gap + 2, z: 0, hx: 2, hz: 2, top: (options.aTop ?? 0) + rise, nomesh: true });
  return { w, a, b };
}

test('crossing points', async (t) => {
  await t.test('touching flat boxes are a walk, 0.85 m inside each', () => {
    const { w, a, b } = pair(0, 0);
    const c = w.portal(a, b, a.x, a.z);
    assert.ok(c.walk && c.g === 0 && c.ay === 0 && c.by === 0);
    assert.ok(near(c.ax, -0.85) && near(c.bx, 0.85) && c.az === 0 && c.bz === 0, `${c.ax} → ${c.bx}`);
    const out = w.portal(b, a, b.x, b.z);
    assert.ok(out.walk && near(out.bx, -0.85));
  });

  await t.test('a 1.7 m ledge is jumped at 2.99 m, not at 3 m', () => {
    const reach = pair(2.99, 1.7);
    const c = reach.w.portal(reach.a, reach.b, -2, 0);
    assert.ok(c && !c.walk && near(c.g, 2.99), `g = ${c?.g}`);
    assert.deepEqual([c.ax, c.bx, c.ay, c.by], [0, 2.99, 0, 1.7]);
    const far = pair(3, 1.7);
    assert.equal(far.w.portal(far.a, far.b, -2, 0), null);
  });

  await t.test('a 9.2 m gap is jumped down from 8 m and no drop over 14 m is taken', () => {
    const drop = pair(9.2, -8, { aTop: 20 });
    assert.ok(drop.w.portal(drop.a, drop.b, -2, 0));
    const shallow = pair(9.2, -7.9, { aTop: 20 });
    assert.equal(shallow.w.portal(shallow.a, shallow.b, -2, 0), null);
    const deep = pair(0.2, -14.01, { aTop: 20 });
    assert.equal(deep.w.portal(deep.a, deep.b, -2, 0), null);
  });

  await t.test('a plank is entered over its ends only', () => {
    const w = new World('t');
    const ground = w.addBox({ x: -1, z: 0, hx: 3, hz: 6, top: 0, nomesh: true });
    const plank = w.addBox({ x: 2.3, z: 0, hx: 0.3, hz: 5, top: 0, nomesh: true }); // along z, touching the ground's side
    // A walker beside the plank's middle still heads for an end.
    const c = w.portal(ground, plank, 1.5, 0);
    assert.ok(c.walk);
    assert.ok(near(c.bx, 2.3) && near(Math.abs(c.bz), 5 - 0.85), `arrives at (${c.bx}, ${c.bz})`);
    assert.ok(near(c.az, Math.sign(c.bz) * 4.55) && near(c.ax, 1.15), 'and leaves the ground beside that end');
    const back = w.portal(plank, ground, 2.3, 4);
    assert.ok(near(back.ax, 2.3) && near(back.az, 4.55), 'and is left from its nearer end, not inset');
  });

  await t.test('a yawed ramp offers its ends', () => {
    const w = new World('t');
    w.setFloor(0);
    const ramp = w.addBox({ x: 0, z: 0, hx: 1, hz: 4, top: 1, dy: 2, yaw: Math.PI / 2, nomesh: true });
    // After the quarter turn its +hz end, 2 m up, is at world +x; a walker
    // there is led round to the low end at −x.
    const c = w.portal(w.floor, ramp, 10, 0);
    assert.ok(c.walk, 'walking up onto the low end');
    assert.ok(near(c.bx, -(4 - 0.85)) && near(c.bz, 0), `(${c.bx}, ${c.bz})`);
  });
});

test('links', async (t) => {
  await t.test('in a cave world only ramps lead down to the floor', () => {
    const w = new World('t');
    w.setFloor(-8);
    w.floor.cave = true;
    const flat = w.addBox({ x: 0, z: 0, hx: 2, hz: 2, top: -7.6, nomesh: true });
    const ramp = w.addBox({ x: 10, z: 0, hx: 1, hz: 3, top: -7.4, dy: 1, nomesh: true });
    assert.ok(!w.linksOf(flat).includes(w.floor));
    assert.ok(w.linksOf(ramp).includes(w.floor));
    w.floor.cave = false;
    w.navV++;
    assert.ok(w.linksOf(flat).includes(w.floor));
  });

  await t.test('with navLos a jump whose path meets a beam is no link', () => {
    const { w, a, b } = pair(3, 0);
    w.addBox({ x: 1.5, z: 0, hx: 0.2, hz: 3, top: 1.5, thick: 0.5, walk: false, nomesh: true }); // y 1.0..1.5 over the gap
    assert.ok(w.linksOf(a).includes(b));
    w.navLos = true;
    w.navV++;
    assert.ok(!w.linksOf(a).includes(b));
  });

  await t.test('links are cached until navV changes', () => {
    const { w, a } = pair(1, 0);
    const first = w.linksOf(a);
    assert.equal(w.linksOf(a), first);
    const c = w.addBox({ x: -2, z: -4.2, hx: 2, hz: 2, top: 0, nomesh: true });
    assert.ok(w.linksOf(a).includes(c));
  });
});

test('degenerate places give numbers, never NaN', async (t) => {
  await t.test('inset leaves a cylinder\'s centre where it is', () => {
    const w = new World('t');
    const c = w.addCyl({ x: 3, z: 4, r: 0.5, top: 0, nomesh: true });
    assert.deepEqual(w.inset(c, { x: 3, z: 4 }, 0.85), { x: 3, z: 4 });
    assert.deepEqual(w.inset(c, { x: 4, z: 4 }, 0.85), { x: 3, z: 4 }, 'a piece narrower than the margin pulls to its centre');
  });

  await t.test('two pieces on one spot', () => {
    const w = new World('t');
    const a = w.addCyl({ x: 0, z: 0, r: 2, top: 0, nomesh: true });
    const b = w.addCyl({ x: 0, z: 0, r: 2, top: 0.5, nomesh: true });
    const c = w.portal(a, b, 0, 0);
    assert.ok(c.walk && Object.values(c).every((v) => !Number.isNaN(v)), JSON.stringify(c));
    assert.deepEqual(w.path(a, b), [a, b]);
  });
});
