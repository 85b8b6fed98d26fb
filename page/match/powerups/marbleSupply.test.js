import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../combat/combatFixture.js';
import { powerupsByTier } from '../tables/powerupTable.js';

const dt = 1 / 60;
const spot = (x, more = {}) => ({ x, y: 1, z: 50, ...more });
const run = (m, seconds) => {
  for (let k = 0; k < Math.round(seconds * 60); k++) m.update(dt);
};
const human = (more = {}) => arena({ player: { name: 'Pia', role: 'captain', look: {} }, ...more });
// Everyone far from the spots, so nobody picks anything up by accident.
const clear = (m) => {
  m.actors.forEach((a, i) => put(a, -300 - 5 * i, -300));
  return m;
};

// The kinds a spot hands out n times over, each marble taken as soon as it shows.
function drain(m, s, n) {
  const got = [];
  for (let k = 0; k < n; k++) {
    const mb = m.spawnAt(s);
    if (!mb) break;
    got.push(mb.type);
    mb.taken = true;
    s.mb = null;
  }
  return got;
}

test('without a rare list the tier-2 spots give flight, invis and morph once each, shuffled, and then stay empty', () => {
  const orders = new Set();
  for (let seed = 1; seed <= 8; seed++) {
    const m = clear(arena({ seed }));
    m.world.spots = [[], [], [spot(0), spot(10), spot(20), spot(30), spot(40)]];
    m.spawnMarbles();
    const types = m.marbles.map((mb) => mb.type);
    assert.deepEqual([...types].sort(), ['flight', 'invis', 'morph']);
    assert.deepEqual(m.world.spots[2].map((s) => !!s.mb), [true, true, true, false, false]);
    orders.add(types.join());
    const a = m.teams[0][0];
    for (const mb of [...m.marbles]) {
      a.pu = [null, null, null];
      assert.equal(m.collect(a, mb), true);
    }
    run(m, 45);
    assert.equal(m.marbles.length, 0, 'no tier-2 kind is left to refill with');
  }
  assert.ok(orders.size > 1, 'the order comes from the seed');
});

test('a world\'s own rare list feeds the tier-2 spots; a spot with its own kind fills and refills even when it is empty', () => {
  const m = clear(arena());
  m.world.rare = [];
  m.world.spots = [[], [], [spot(0), spot(10, { type: 'sudden' }), spot(20, { type: 'god', once: true })]];
  m.spawnMarbles();
  assert.deepEqual(m.marbles.map((mb) => mb.type), ['sudden', 'god']);
  const a = m.teams[0][0];
  for (const mb of [...m.marbles]) m.collect(a, mb);
  run(m, 39.9);
  assert.deepEqual(m.marbles.map((mb) => mb.type), []);
  run(m, 0.2);
  assert.deepEqual(m.marbles.map((mb) => mb.type), ['sudden'], 'refilled after 40 s; the once-only spot never');
});

test('a tier-1 spot offers morph or invis about one time in five', () => {
  const m = arena({ seed: 77 });
  const s = spot(0, { tier: 1 });
  const got = drain(m, s, 4000);
  const rare = got.filter((id) => powerupsByTier[2].includes(id)).length / got.length;
  assert.ok(Math.abs(rare - 0.2) < 0.025, `share ${rare}`);
  assert.ok(got.every((id) => powerupsByTier[1].includes(id) || powerupsByTier[2].includes(id)));
});

test('the Light is offered only in a dark world or once the darkness passes .5', () => {
  const cases = [
    ['daylight', 0, 0, false],
    ['dusk at .5', 0, 0.5, false],
    ['darker than .5', 0, 0.51, true],
    ['a world dark from the start', 1, 0, true],
  ];
  for (const [name, dark, dim, light] of cases) {
    const m = arena({ seed: 5 });
    m.meta = { ...m.meta, dark };
    m.world.dim = dim;
    const got = drain(m, spot(0, { tier: 0 }), 400);
    assert.equal(got.includes('light'), light, name);
  }
});

// A generator that hands out the given draws in turn.
const fixed = (draws) => {
  let i = 0;
  const rng = () => draws[i++];
  rng.chance = (p) => rng() < p;
  rng.pick = (list) => list[Math.floor(rng() * list.length)];
  return rng;
};

test('featured kinds enter their tier\'s pool twice more, after the table\'s own list', () => {
  const m = arena();
  m.world.feature = ['freeze', 'speed', 'lightning'];
  // Tier 1: the five in table order, then freeze twice and lightning twice.
  const pool = ['lightning', 'wings', 'toxin', 'blast', 'freeze', 'freeze', 'freeze', 'lightning', 'lightning'];
  m.rng = fixed(pool.map((_, i) => (i + 0.5) / pool.length));
  assert.deepEqual(pool.map(() => m.pickPu(1)), pool);
  // Tier 0 in daylight: the Light is out, speed comes three times.
  const zero = ['speed', 'shield', 'jump', 'speed', 'speed'];
  m.rng = fixed(zero.map((_, i) => (i + 0.5) / zero.length));
  assert.deepEqual(zero.map(() => m.pickPu(0)), zero);
});

test('collecting: the first free slot, the toast and the spot\'s refill time by tier; full slots leave the marble', () => {
  const m = clear(human());
  m.world.spots = [[spot(0, { type: 'speed' })], [spot(10, { type: 'wings' })], [spot(20, { type: 'invis' })]];
  m.spawnMarbles();
  assert.equal(m.spawnAt(m.world.spots[0][0]), m.marbles[0], 'a standing marble is not doubled');
  assert.equal(m.spawnAt({ x: 0, y: 1, z: 0, type: 'nope' }), null, 'nor an unknown kind made');
  assert.equal(m.marbles.length, 3);
  const p = m.human;
  p.pu = [null, 'jump', null];
  const [s0, s1, s2] = m.marbles;
  assert.equal(m.collect(p, s0), true);
  m.collect(p, s1);
  assert.deepEqual(p.pu, ['speed', 'jump', 'wings']);
  assert.deepEqual(m.game.of('toast').map((e) => e[1]), ['Speed Burst  [1]', 'Wings  [3]']);
  assert.equal(m.collect(p, s2), false);
  assert.equal(s2.taken, false);
  assert.deepEqual(m.world.spots.map(([s]) => s.t), [18, 32, 0]);
  p.pu[1] = null;
  put(p, 20, 50);
  p.pos.y = 1 - 0.7 * p.hgt;
  m.update(dt);
  assert.deepEqual(p.pu, ['speed', 'invis', 'wings'], 'walking onto it with a slot free picks it up');
  assert.ok(Math.abs(m.world.spots[2][0].t - (40 - dt)) < 1e-9, 'counting down from the tick it was taken');
  assert.equal(m.marbles.length, 0, 'taken marbles leave the list on the next tick');
  run(m, 18);
  assert.deepEqual(m.marbles.map((mb) => mb.type), ['speed']);
});

test('a rare kind picked up is called out in the feed, good or bad by side', () => {
  const m = clear(arena());
  m.world.spots = [[], [], [spot(0, { type: 'god' }), spot(5, { type: 'flight' })]];
  m.spawnMarbles();
  const [ours, theirs] = [m.teams[0][0], m.teams[1][0]];
  m.collect(ours, m.marbles[0]);
  m.collect(theirs, m.marbles[1]);
  assert.deepEqual(m.game.of('feed').map((e) => e.slice(1)), [
    [`${ours.name.toUpperCase()} has PLAY GOD!`, 'good'],
    [`${theirs.name.toUpperCase()} has FULL-GAME FLIGHT!`, 'bad'],
  ]);
});

test('a pulled marble flies to the thief\'s chest at 34 m/s and stays put once the thief is out', () => {
  const m = clear(arena());
  m.world.spots = [[spot(0, { type: 'speed' })], [], []];
  m.spawnMarbles();
  const mb = m.marbles[0];
  const thief = m.teams[0][1];
  put(thief, 0, 80);
  thief.pu = ['jump', 'jump', 'jump'];
  mb.pull = thief;
  m.updateMarbles(0.5);
  assert.ok(Math.abs(Math.hypot(mb.x, mb.y - thief.chestY, mb.z - 80) - (Math.hypot(1 - thief.chestY, 30) - 17)) < 1e-9);
  m.updateMarbles(5);
  assert.deepEqual([mb.x, mb.y, mb.z], [0, thief.chestY, 80], 'never past the chest');
  put(thief, 0, 0);
  m.strikeOut(thief, null, 'THE FLATS');
  m.updateMarbles(1);
  assert.deepEqual([mb.x, mb.z, mb.pull], [0, 80, null]);
});

test('the Artifact King appears once at seven minutes of play, with its banner, line, feed, sound and ping', () => {
  const m = clear(arena());
  m.world.kingSpot = { x: 3, y: 8, z: -4 };
  m.spawnMarbles();
  m.time = 419.9;
  run(m, 0.05);
  assert.equal(m.kingOut, false);
  run(m, 0.05);
  assert.equal(m.kingOut, true);
  const king = m.marbles.find((mb) => mb.type === 'king');
  assert.deepEqual([king.x, king.y, king.z, king.spot.tier, king.spot.once], [3, 8, -4, 2, true]);
  assert.deepEqual(m.game.of('banner').at(-1).slice(1),
    ['ARTIFACT KING', 'It has appeared. Whoever throws it with the enemy Artifact in sight wins', 5]);
  assert.deepEqual(m.game.of('say').at(-1).slice(1), ['Artifact King has appeared.', true]);
  assert.deepEqual(m.game.of('feed').at(-1).slice(1), ['ARTIFACT KING has appeared', 'gold']);
  assert.equal(m.game.of('play').at(-1)[1], 'stage');
  assert.equal(m.pings.length, 1);
  assert.ok(Math.abs(m.pings[0].t - 30) < 0.1);
  m.collect(m.teams[0][0], king);
  run(m, 60);
  assert.equal(m.marbles.filter((mb) => mb.type === 'king').length, 0);
});

test('with power-ups off for the match nothing spawns and the King never comes; switched off in play, nothing refills or is taken', () => {
  const off = clear(arena({ powerups: false }));
  off.world.spots = [[spot(0)], [spot(10)], [spot(20)]];
  off.world.kingSpot = { x: 0, y: 5, z: 0 };
  off.spawnMarbles();
  off.time = 430;
  run(off, 1);
  assert.deepEqual([off.marbles.length, off.kingOut, off.rareQ.length], [0, false, 0]);

  const m = clear(arena());
  m.world.spots = [[spot(0, { type: 'speed' }), spot(10, { type: 'jump' })], [], []];
  m.spawnMarbles();
  const a = m.teams[0][0];
  m.collect(a, m.marbles[0]);
  m.puOff = true;
  assert.equal(m.collect(a, m.marbles[1]), false);
  run(m, 30);
  assert.equal(m.world.spots[0][0].t, 18, 'the refill waits');
  m.puOff = false;
  run(m, 18.1);
  assert.deepEqual(m.marbles.map((mb) => mb.type), ['jump', 'speed']);
});

test('comeback: a team holding neither Artifact plays at double strength', () => {
  const m = arena();
  const [a0, a1] = [m.teams[0][1], m.teams[1][1]];
  const cases = [
    ['each holds its own', a0, a1, false, false],
    ['team 1 holds both', a1, a1, true, false],
    ['team 0 holds both', a0, a0, false, true],
    ['each holds the other\'s', a1, a0, false, false],
  ];
  for (const [name, h0, h1, zero, one] of cases) {
    m.gems[0].holder = h0;
    m.gems[1].holder = h1;
    assert.deepEqual([m.comeback(0), m.comeback(1)], [zero, one], name);
  }
});
