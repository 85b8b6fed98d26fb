import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from './combatFixture.js';
import { awayFrom } from './awayFrom.js';
import { mechTable } from '../tables/mechTable.js';

// a (team 0) throws; b and b2 are its enemies, a2 its teammate.
function field() {
  const m = arena();
  const [a, a2] = m.teams[0];
  const [b, b2] = m.teams[1];
  [a, a2, b, b2].forEach((o, i) => put(o, 100 + 20 * i, 100));
  return { m, game: m.game, a, a2, b, b2 };
}

const near = (x, y, eps = 1e-9) => Math.abs(x - y) < eps;

test('knock: scaled down for mech pilots and dragon riders; ends leaps, charges and footing', () => {
  const rows = [
    { name: 'on foot', want: [10, 5, -4, 1] },
    { name: 'piloting a mech', mech: true, want: [3, 1.5, -1.2, 0.3] },
    { name: 'riding a dragon', dragon: true, want: [2, 1, -0.8, 0.2] },
  ];
  for (const r of rows) {
    const { m, b } = field();
    if (r.mech) b.setMech(mechTable[0]);
    if (r.dragon) b.mode = 'dragon';
    b.vel.y = -7;
    b.airLock = 1;
    b.grounded = true;
    b.dash = { dx: 1, dz: 0, sp: 27, t: 0.3 };
    m.knock(b, 10, 5, -4, 1);
    const v = b.vel;
    assert.ok([v.x, v.y, v.z, b.stagger].every((x, i) => near(x, r.want[i])), `${r.name}: ${[v.x, v.y, v.z, b.stagger]}`);
    assert.deepEqual([b.airLock, b.grounded, b.dash], [0, false, null], r.name);
  }
  const { m, b } = field();
  b.stagger = 2;
  b.vel.y = 3;
  m.knock(b, 0, 1, 0, 0.5);
  assert.deepEqual([b.vel.y, b.stagger], [4, 2], 'rising speed and a longer stagger are kept');
  m.knock(b, NaN, 1, undefined);
  assert.ok([b.vel.x, b.vel.y, b.vel.z, b.stagger].every(Number.isFinite));
});

test('awayFrom: the unit direction off the point, or the facing when standing on it', () => {
  const out = { x: 0, z: 0 };
  const t = { pos: { x: 3, y: 0, z: -4 }, yaw: Math.PI / 2 };
  assert.deepEqual(awayFrom(t, 0, 0, out), { x: 0.6, z: -0.8 });
  awayFrom(t, 3, -4, out);
  assert.ok(near(out.x, -1) && near(out.z, 0), `facing: ${out.x}, ${out.z}`);
});

test('explode: dynamite at the centre and the edge, falloff, knock-back, terrain and the show', () => {
  const { m, game, a, b, b2 } = field();
  const blasts = [];
  m.world.blast = (...args) => blasts.push(args);
  put(b, 0, 0);
  put(b2, 5.5, 0);
  m.explode(0, b.chestY, 0, 5.5, 40, a, { terrain: true });
  assert.ok(near(b.life, b.maxLife - 40), `centre: ${b.maxLife - b.life}`);
  assert.ok(near(b2.life, b2.maxLife - 18), `edge: ${b2.maxLife - b2.life}`);
  assert.ok(near(b2.vel.x, 9 * 0.45) && near(b2.vel.y, 5 * 0.45) && near(b2.stagger, 0.4));
  // Standing on the blast itself, b is thrown along its facing (yaw 0: −z).
  assert.ok(near(b.vel.x, 0) && near(b.vel.z, -9), `zero offset: ${b.vel.x}, ${b.vel.z}`);
  assert.deepEqual(blasts, [[0, b.chestY, 0, 5.5 * 0.75, 60]]);
  assert.deepEqual(game.of('puff')[0].slice(4), ['#ff8a2a', 34, 9]);
  assert.deepEqual(game.of('ring')[0].slice(4), ['#ff8a2a', 5.5]);
  assert.ok(game.of('play').some((p) => p[1] === 'boom'));
});

test('explode: reach is the radius plus the body sphere; the thrower\'s team is never hurt', () => {
  const { m, a, a2, b, b2 } = field();
  put(a, 0, 0);
  put(a2, 1, 0);
  put(b, 0, 6.35);
  put(b2, 0, -6.45);
  m.explode(0, a.chestY, 0, 5.5, 40, a, { color: '#00ff00' });
  assert.deepEqual([a.life, a2.life], [a.maxLife, a2.maxLife]);
  assert.deepEqual([a.vel.x, a.vel.y, a2.vel.x], [0, 0, 0], 'nor thrown');
  assert.ok(near(b.life, b.maxLife - 18), 'inside radius + rad3');
  assert.equal(b2.life, b2.maxLife, 'just outside');
  assert.equal(m.game.of('ring')[0][4], '#00ff00');
});

test('explode: with no source everyone is hurt; burn sets the burner; a shield charge takes a whole blast', () => {
  const { m, a, a2, b } = field();
  put(a, 0, 0);
  put(a2, 0, 2);
  m.explode(0, a.chestY, 0, 4, 20, null);
  assert.ok(a.life < a.maxLife && a2.life < a2.maxLife);

  put(b, 0, 0);
  b.shieldN = 1;
  b.add('bubble', 8);
  m.explode(0, b.chestY, 0, 5.5, 40, a, { burn: true, kb: 2 });
  assert.deepEqual([b.life, b.shieldN, b.fxs.bubble], [b.maxLife, 0, 0], 'the charge absorbed it');
  assert.equal(b.burnBy, a);
  assert.ok(near(b.fxs.burn, 3));
  assert.ok(near(b.stagger, 0.8), 'kb scales the stagger');
  assert.ok(near(b.vel.z, -18), 'and the push');

  // The blast, not its thrower, is where the hit comes from for a barrier.
  put(b, 0, 0);
  put(a, 0, 10);
  b.barrier = 1;
  const life = b.life;
  m.explode(0, b.chestY, -3, 5.5, 40, a);
  assert.equal(b.life, life, 'faced the blast');
  m.explode(0, b.chestY, 3, 5.5, 40, a);
  assert.ok(b.life < life, 'turned its back to it');
});

test('slam: enemies within radius + body radius in 3-D take the damage and fly off', () => {
  const { m, game, a, a2, b, b2 } = field();
  put(a, 0, 0);
  put(a2, 1, 0);
  put(b, 3, 0);
  put(b2, 0, 0, 0, 4.3);
  m.slam(a, 3.8, 30, 11);
  assert.equal(b.life, b.maxLife - 30);
  assert.ok(near(b.vel.x, 11) && near(b.vel.y, 0.55 * 11) && near(b.stagger, 0.6));
  assert.equal(b2.life, b2.maxLife, 'too high above');
  assert.equal(a2.life, a2.maxLife);
  assert.deepEqual(game.of('ring')[0].slice(4), ['#ffc266', 3.8]);
});
