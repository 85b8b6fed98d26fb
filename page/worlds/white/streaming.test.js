import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arena, put } from '../../match/combat/combatFixture.js';
import { SEG } from './courseShape.js';
import { Streaming } from './streaming.js';

// A course of plain segments, each with one spot of every tier, streamed
// into a real match on flat ground.
function course() {
  const map = new Map();
  const segs = {
    get(i) {
      if (!map.has(i)) {
        const x = SEG * i + 10;
        map.set(i, { i, live: false, spots: [0, 1, 2].map((tier) => ({ x, y: 1, z: 100 + 10 * tier, tier })) });
      }
      return map.get(i);
    },
    forget(below, each) {
      for (const [i, s] of map) {
        if (i >= below) continue;
        each(s);
        map.delete(i);
      }
    },
  };
  return { PK: { x: 0 }, segs };
}

function streamed(cfg) {
  const m = arena(cfg);
  m.actors.forEach((a, i) => put(a, -300 - 3 * i, -300));
  m.world.spots = [[], [], []];
  const c = course();
  const s = new Streaming(c);
  m.state = 'intro';
  s.start(m.world, m);
  m.state = 'play';
  m.spawnMarbles();
  const to = (E) => {
    c.PK.x = SEG * E + 1;
    s.step(m.world, m);
  };
  const on = (i) => c.segs.get(i).spots.map((p) => p.mb?.type ?? null);
  return { m, to, on, c };
}

test('new segments\' spots join the lists and get their marbles at once, a tier-2 one only while the rare queue lasts', () => {
  const { m, to, on } = streamed();
  assert.equal(m.marbles.length, 9 + 9 + 3, 'the first nine segments filled at the start');
  assert.equal(m.rareQ.length, 0);
  to(2);
  const [t0, t1, t2] = on(9);
  assert.ok(t0 && t1, 'tiers 0 and 1 fill');
  assert.equal(t2, null, 'no rare kind left');
  assert.ok(m.world.spots.every((list) => list.length === 10));
  m.rareQ.push('god');
  to(3);
  assert.equal(on(10)[2], 'god');
});

test('a tier-2 spot with its own kind fills on a new segment even with the rare queue empty', () => {
  const { m, to, c } = streamed();
  c.segs.get(9).spots[2].type = 'sudden';
  to(2);
  assert.equal(c.segs.get(9).spots[2].mb?.type, 'sudden');
  assert.equal(m.rareQ.length, 0);
});

test('segments left behind have their marbles taken and their spots dropped', () => {
  const { m, to } = streamed();
  to(2);
  const behind = m.marbles.filter((mb) => mb.x < SEG * 2);
  to(6);
  assert.ok(behind.length > 0 && behind.every((mb) => mb.taken));
  m.updateMarbles(1 / 60);
  assert.ok(m.marbles.every((mb) => mb.x >= SEG * 2));
  assert.ok(m.world.spots.every((list) => list.every((p) => p.x >= SEG * 2)));
});

test('no marble on new spots in a match without power-ups; switched off for a while, they come hidden', () => {
  const off = streamed({ powerups: false });
  off.to(2);
  assert.deepEqual([off.m.marbles.length, off.on(9)], [0, [null, null, null]]);
  const paused = streamed();
  paused.m.puOff = true;
  paused.to(2);
  assert.ok(paused.on(9)[0]);
});
