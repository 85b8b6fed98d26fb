import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fixtureActor, fixtureMatch } from './fixtureMatch.js';
import { substeps } from './substeps.js';
import { addEffect, hasEffect, tickEffects } from './timedEffects.js';

const dt = 1 / 60;

test('timed effects: adding keeps the longer time, they run out at 0, the bubble takes its charges', () => {
  const fx = {};
  addEffect(fx, 'slow', 2);
  addEffect(fx, 'slow', 1);
  assert.equal(fx.slow, 2);
  addEffect(fx, 'slow', 3);
  assert.equal(fx.slow, 3);
  addEffect(fx, 'wings', Infinity);
  addEffect(fx, 'haste', 0);
  assert.equal(hasEffect(fx, 'haste'), false);
  assert.equal(tickEffects(fx, 3), false);
  assert.deepEqual([fx.slow, hasEffect(fx, 'slow'), hasEffect(fx, 'wings')], [0, false, true]);

  const m = fixtureMatch();
  const a = fixtureActor(m);
  a.shieldN = 2;
  a.add('bubble', 0.05);
  m.step(2);
  assert.equal(a.shieldN, 2);
  m.step(2);
  assert.equal(a.shieldN, 0);
});

test('speed: effects scale in order; frozen or rooted is 0', () => {
  const m = fixtureMatch();
  for (const [setup, s] of [
    [() => {}, 7.5],
    [(a) => a.add('speed', 1), 15],
    [(a) => (a.add('haste', 1), a.add('slow', 1)), 7.5 * 1.25 * 0.4],
    [(a) => ((a.guard = 2), (a.inWater = true)), 7.5 * 0.6 * 0.5],
    [(a) => (a.add('speed', 1), a.add('root', 1)), 0],
    [(a) => a.setMech({ speed: 13, hull: 500 }), 13],
  ]) {
    const a = fixtureActor(m);
    setup(a);
    assert.ok(Math.abs(a.speed() - s) < 1e-12);
  }
});

test('barrier: a held shield is 1, split 0.5, never above 1; attacking guards raise it', () => {
  for (const [role, weapon, cmd, splitT, barrier, guard] of [
    ['shield', 'punch', { rmb: true }, 0, 1, 2],
    ['shield', 'punch', { rmb: true, atk: true }, 0, 1, 2],
    ['shield', 'punch', { rmb: true, atk: true }, 2, 0.5, 2],
    ['shield', 'punch', { atk: true }, 0, 0.35, 0.35],
    ['fighter', 'shield', { atk: true }, 0, 0.75, 0.75],
    ['fighter', 'knives', { atk: true }, 0, 0, 0],
  ]) {
    const m = fixtureMatch();
    const a = fixtureActor(m, { role, weapons: [weapon] });
    a.splitT = splitT;
    Object.assign(a.cmd, cmd);
    a.skills(dt, a.cmd);
    assert.deepEqual([a.barrier, a.guard], [barrier, guard], `${role} ${weapon} ${JSON.stringify(cmd)} split ${splitT}`);
  }
});

test('barrier split and potion: ward to the nearest ally, 4 s before the next; no heal target retries in 0.4 s', () => {
  const m = fixtureMatch();
  const a = fixtureActor(m, { role: 'shield', name: 'Bot 1', weapons: ['punch'] });
  const ally = fixtureActor(m, { name: 'Ada Lane' });
  m.nearestAlly = (who, r) => (who === a && r === 12 ? ally : null);
  Object.assign(a.cmd, { rmb: true, atkP: true, q: true });
  a.update(dt);
  assert.ok(ally.has('ward') && Math.abs(ally.fxs.ward - 4) < 1e-12);
  assert.equal(a.splitT, 4);
  assert.equal(a.barrier, 1, 'split after this tick\'s barrier');
  assert.equal(a.cds.q, 0.4);
  a.cmd.rmb = true;
  a.update(dt);
  assert.equal(a.barrier, 0.5);
  assert.deepEqual(m.called('say').map((c) => c.args[1]), ['Barrier split to Ada']);
  m.healTarget = () => ally;
  a.cds.q = 0;
  a.cmd.q = true;
  a.update(dt);
  assert.deepEqual(m.called('heal').map((c) => c.args), [[ally, 35]]);
  assert.equal(a.cds.q, 10);
});

test('zero distances have defined results', () => {
  const m = fixtureMatch();
  const a = fixtureActor(m);
  a.pos.x = 3;
  // An aim point on the chest itself: the look direction stands in.
  a.cmd.aim = { x: 3, y: a.chestY, z: 0 };
  a.cmd.yaw = Math.PI / 2;
  const out = a.aimDir({});
  assert.ok(Math.abs(out.dx + 1) < 1e-12 && Math.abs(out.dy) < 1e-12 && Math.abs(out.dz) < 1e-12);
  a.cmd.aim = { x: 3, y: a.chestY + 5, z: 0 };
  assert.deepEqual(a.aimDir(out).dy, 1);
  // Rope pulls toward the point one stands on, walking and swimming.
  a.grapple = { x: a.pos.x, y: a.pos.y - 0.4, z: a.pos.z, t: 1 };
  m.step();
  assert.equal(a.grapple, null);
  const s = fixtureMatch((w) => (w.mode = 'swim'));
  const b = fixtureActor(s);
  b.pos.y = 10;
  b.grapple = { x: 0, y: 10, z: 0, t: 1 };
  s.step();
  assert.equal(b.grapple, null);
  // Substep counts at rest and for non-numbers.
  assert.deepEqual([0, -1, NaN, Infinity, 0.34, 0.35].map((d) => substeps(d, 0.34)), [1, 1, 1, 1, 1, 2]);
  // A velocity that is not a number leaves the body where it was.
  for (const mode of ['foot', 'swim', 'dragon', 'board']) {
    const mm = fixtureMatch((w) => {
      w.mode = mode;
      w.course = { YAW: 0, collide() {} };
    });
    const c = fixtureActor(mm);
    c.pos.y = 20;
    c.vel.x = NaN;
    c.bs = NaN;
    mm.step(3);
    assert.ok([c.pos.x, c.pos.y, c.pos.z, c.vel.x, c.vel.y, c.vel.z].every(Number.isFinite), mode);
  }
});

test('a locked actor keeps its look and drops every other input; a fall strikes out with the fall name', () => {
  const m = fixtureMatch((w) => {
    w.floor = null;
    w.killY = -10;
    w.hazardName = 'THE STORM';
    w.fallName = 'THE LAGOON';
  });
  const a = fixtureActor(m);
  a.pos.x = 30;
  a.pos.y = 5;
  a.add('frozen', 1);
  Object.assign(a.cmd, { yaw: 1, mz: 1, jump: true, sprint: true, rmb: true, use: 2 });
  a.guard = 1;
  m.step();
  assert.deepEqual([a.cmd.yaw, a.cmd.mz, a.cmd.jump, a.cmd.sprint, a.cmd.rmb, a.cmd.use, a.guard], [1, 0, false, false, false, -1, 0]);
  a.pos.y = -20;
  m.step();
  assert.deepEqual(m.called('strikeOut').map((c) => c.args.slice(1)), [[null, 'THE LAGOON']]);
  delete m.world.fallName;
  a.pos.y = -20;
  m.step();
  assert.equal(m.called('strikeOut')[1].args[2], 'THE STORM');
  // Outside play everyone is locked too.
  const b = fixtureActor(m);
  m.state = 'count';
  b.cmd.mz = 1;
  b.update(dt);
  assert.equal(b.cmd.mz, 0);
});

test('acting: grab cool-downs, weapon swap, pick-ups within reach, the dead count down to respawn', () => {
  const m = fixtureMatch();
  const a = fixtureActor(m, { weapons: ['armguards', 'knives'] });
  a.pos.x = 30;
  m.step(2);
  let grabbed = false;
  m.tryGrab = () => grabbed;
  a.cmd.grab = true;
  a.cmd.swap = true;
  a.update(dt);
  assert.deepEqual([a.cds.grab, a.wi, a.cmd.grab, a.cmd.swap], [0.6, 1, false, false]);
  grabbed = true;
  a.cds.grab = 0;
  a.cmd.grab = true;
  a.update(dt);
  assert.equal(a.cds.grab, 0.3);
  const near = { x: 31.5, y: 1.2, z: 0, taken: false };
  const far = { x: 32, y: 1.2, z: 0, taken: false };
  m.marbles.push(near, far, { x: 30, y: 1, z: 0, taken: true });
  a.update(dt);
  assert.deepEqual(m.called('collect').map((c) => c.args[1]), [near]);
  a.alive = false;
  a.respT = 0.05; // three ticks, to the tick
  m.step(2);
  assert.equal(m.called('respawn').length, 0);
  m.step(1);
  assert.equal(m.called('respawn').length, 1);
});

test('a world burn with no burner names the hazard', () => {
  const m = fixtureMatch((w) => (w.hazardName = 'THE FIRE'));
  const a = fixtureActor(m);
  a.add('burn', 1);
  a.update(dt);
  const [c] = m.called('damage');
  assert.deepEqual([c.args[2], c.args[3], c.args[4], c.args[7]], [null, 'burn', true, 'THE FIRE']);
  assert.ok(Math.abs(c.args[1] - 3.4 * dt) < 1e-12);
});

// Same commands, same state: the whole record, bit for bit.
test('determinism: two copies given the same commands end in the same state', () => {
  const run = (mode) => {
    const m = fixtureMatch((w) => {
      w.mode = mode;
      w.crash = 10;
      w.dive = true;
      w.wind = { x: 0.7, z: -0.3 };
      w.course = { YAW: -Math.PI / 2, draft: (a) => 0.01 * a.seat, collide() {} };
    });
    const roles = ['captain', 'thief', 'shield', 'fighter'];
    for (let i = 0; i < 4; i++) {
      const a = fixtureActor(m, { role: roles[i], seat: i, human: i === 0 });
      a.pos.x = -6 + 4 * i;
      a.pos.y = mode === 'foot' ? 0 : 10;
    }
    m.step(600, (a, i) => {
      const k = i + a.seat * 37;
      const c = a.cmd;
      c.mz = ((k * 7) % 5) / 2 - 1;
      c.mx = ((k * 3) % 3) - 1;
      c.yaw = 0.01 * k;
      c.pitch = 0.3 * Math.sin(0.01 * k);
      c.jump = k % 23 === 0;
      c.jumpHeld = k % 50 < 20;
      c.down = k % 70 > 60;
      c.sprint = k % 90 < 30;
      c.rmb = k % 40 < 10;
      if (k % 200 === 5 && a.roleId === 'fighter') a.dash = { dx: 0, dz: -1, sp: 27, t: 0.38 };
    });
    const out = [];
    for (const a of m.actors) out.push(a.pos.x, a.pos.y, a.pos.z, a.vel.x, a.vel.y, a.vel.z, a.yaw, a.bs, a.stagger, a.barrier);
    return out;
  };
  for (const mode of ['foot', 'board', 'swim', 'dragon']) {
    const a = run(mode);
    assert.ok(a.every(Number.isFinite));
    assert.deepEqual(run(mode), a, mode);
  }
});

test('visuals follow the body and never move it; dispose takes the body out of the scene', async () => {
  const { Scene } = await import('three');
  const m = fixtureMatch((w) => (w.mode = 'board'));
  m.scene = new Scene();
  const a = fixtureActor(m);
  m.human = a;
  a.pos.x = 4;
  a.pos.y = 1;
  a.yaw = 0.5;
  a.cmd.mx = 1;
  a.add('frozen', 2);
  a.add('light', 2);
  const before = JSON.stringify([a.pos, a.vel, a.yaw, a.fxs]);
  a.sync(1 / 60);
  a.sync(1 / 60);
  assert.equal(JSON.stringify([a.pos, a.vel, a.yaw, a.fxs]), before);
  assert.deepEqual(a.root.position.toArray(), [4, 1, 0]);
  assert.equal(a.root.rotation.y, 0.5);
  assert.ok(Math.abs(a.root.rotation.z + 0.3) < 1e-12, 'a board rider banks');
  assert.ok(a.ice.visible && a.aura.visible && a.lamp.visible);
  assert.equal(a.aura.material.color.getHex(), 0xbfe9f5);
  a.fxs = {};
  const aura = a.aura;
  a.sync(1 / 60);
  assert.ok(!a.ice.visible && !a.aura.visible && !a.lamp.visible);
  assert.equal(a.aura, aura, 'made once');
  a.alive = false;
  a.sync(1 / 60);
  assert.equal(a.root.visible, false);
  a.dispose();
  assert.equal(a.root.parent, null);
});
