import { test } from 'node:test';
import assert from 'node:assert/strict';
import { event, eventRing, eventsSince, makeHazardState } from './hazards.js';

const radii = (list) => list.map((e) => e.r);

test('hazard events: reading them changes nothing, each reader sees what is new to it, and the ring keeps the last 64', () => {
  const hz = makeHazardState();
  const slots = hz.events;
  for (let n = 0; n < 3; n++) event(hz, 'crack', n, 0, 0, n);
  const seen = [];
  let a = eventsSince(hz, 0, (e) => seen.push(e.r));
  assert.deepEqual([seen, a], [[0, 1, 2], 3]);
  const before = JSON.stringify(hz);
  a = eventsSince(hz, a, (e) => seen.push(e.r));
  assert.deepEqual([seen.length, a, JSON.stringify(hz)], [3, 3, before], 'nothing new, nothing touched');

  // A reader that has not looked for a while (no scenery, or a slow frame)
  // gets the newest eventRing events, oldest first.
  for (let n = 3; n < 100; n++) event(hz, 'stomp', n, 0, 0, n);
  const late = [];
  const b = eventsSince(hz, 0, (e) => late.push(e));
  assert.equal(b, 100);
  assert.deepEqual(radii(late), Array.from({ length: eventRing }, (_, k) => 100 - eventRing + k));
  const other = [];
  eventsSince(hz, a, (e) => other.push(e));
  assert.deepEqual(radii(other), radii(late), 'a second reader with its own count sees the same');
  assert.equal(hz.events, slots);
  assert.equal(hz.events.length, eventRing, 'the records are reused, never added');
});
