import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Match } from '../../match/Match.js';
import { registerTestWorlds } from '../../worlds/testWorlds.js';
import '../../worlds/registerWorlds.js';
import { applyInput } from '../InputFrame.js';
import { LockstepLink, desyncText, sumEvery } from './LockstepLink.js';

registerTestWorlds();
const dt = 1 / 60;

// A socket whose sends land in the other side's inbox, delivered between
// frames as a browser would.
function pair() {
  const a = { readyState: 1, inbox: null, send(text) { this.peer.inbox.push(JSON.parse(text)); }, close() { this.readyState = 3; } };
  const b = { ...a };
  a.peer = b;
  b.peer = a;
  a.inbox = [];
  b.inbox = [];
  return [a, b];
}

// One computer: its match, its link and what its player presses. `press`
// (tick) gives the local frame sampled at that call.
function side(ws, me, delay, press) {
  let calls = 0;
  const feed = [];
  const app = {
    readInput: () => press(calls++),
    applyInput,
    hud: { feed: (text, kind) => feed.push([text, kind]) },
  };
  const players = [{ name: 'Host', role: 'captain', team: 0 }, { name: 'Guest', role: 'thief', team: 1 }];
  const match = new Match(null, { mode: 'custom', world: 'test-flat', size: 2, diff: 'medium', seed: 77, players, local: me });
  match.begin();
  return { app, match, link: new LockstepLink(app, ws, me, delay), feed, ws };
}

// Frames of a little play: walking, turning, jumping and attacking.
const walk = (k) => [1, k % 40 < 20 ? 1 : -1, 0.01 * k, -0.1, 0, 1, 0, k % 30 === 0 ? 64 | 8 : 8, -1];
const idle = () => [0, 0, 0, 0, 0, 0, 0, 0, -1];

// Runs both copies one frame at a time, each ticking while it can; the
// checksums each sent, in order.
function play(a, b, frames, ticksPerFrame = 1) {
  const sent = [[], []];
  const hook = (s, out) => {
    const send = s.link.send.bind(s.link);
    s.link.send = (o) => {
      if (o.t === 'h') out.push(o.v);
      send(o);
    };
  };
  hook(a, sent[0]);
  hook(b, sent[1]);
  for (let f = 0; f < frames; f++) {
    for (const s of [a, b]) {
      for (const msg of s.ws.inbox.splice(0)) s.link.message(msg);
      for (let t = 0; t < ticksPerFrame; t++) {
        if (!s.link.advance(s.match)) break;
        s.match.update(dt);
      }
    }
  }
  return sent;
}

test('two linked copies run the same ticks on the same inputs and agree at every checksum', () => {
  const [wa, wb] = pair();
  const host = side(wa, 0, 4, walk);
  const guest = side(wb, 1, 4, (k) => walk(k + 7));
  const sent = play(host, guest, 800);
  assert.ok(sent[0].length >= 6, `checksums exchanged: ${sent[0].length}`);
  assert.deepEqual(sent[0].slice(0, sent[1].length), sent[1].slice(0, sent[0].length));
  assert.equal(host.link.desync || guest.link.desync, false);
  assert.deepEqual(host.feed, []);
  // Both moved their own player, and each copy moved the other's the same way.
  assert.deepEqual(host.match.players.map((p) => p.pos.x), guest.match.players.map((p) => p.pos.x));
  assert.notEqual(host.match.players[1].pos.x, host.match.world.starts[1].x);
  // Frames are dropped once used; checksums once matched.
  assert.ok(host.link.inp[0].size <= host.link.delay + 1 && host.link.inp[1].size <= 2 * host.link.delay + 2);
  assert.ok(host.link.sums.size <= 1 && host.link.theirs.size <= 1);
});

test('the first delay ticks run on empty frames without waiting; then a tick waits for the other side', () => {
  const [wa] = pair();
  const host = side(wa, 0, 5, walk);
  for (let k = 0; k < 5; k++) {
    assert.equal(host.link.advance(host.match), true, `tick ${k}`);
    host.match.update(dt);
  }
  assert.equal(host.link.advance(host.match), false, 'no frame from the guest for tick 5');
  assert.equal(host.link.advance(host.match), false);
  assert.equal(host.link.stall, 2);
  assert.equal(host.link.sent, 10, 'its own frames went out a delay ahead, once each');
  host.link.message({ t: 'i', n: 5, d: idle() });
  assert.equal(host.link.advance(host.match), true);
  assert.equal(host.link.stall, 0);
});

test('a checksum mismatch posts one feed line and the match goes on', () => {
  const [wa, wb] = pair();
  const host = side(wa, 0, 3, idle);
  const guest = side(wb, 1, 3, idle);
  guest.link.checksum = () => 12345;
  play(host, guest, 3 * sumEvery + 20);
  assert.equal(host.link.desync, true);
  assert.deepEqual(host.feed, [[desyncText, 'bad']]);
  assert.ok(host.link.tick > 3 * sumEvery, 'still ticking');
});

test('what a peer sends is checked: bad frames and sums are ignored and the maps do not grow', () => {
  const [wa] = pair();
  const host = side(wa, 0, 3, idle);
  const bad = [
    { t: 'i', n: 4, d: [0, 0, 0] },
    { t: 'i', n: 4, d: [0, 0, 0, 0, 0, 0, 0, 0, null] },
    { t: 'i', n: 4, d: 'nine' },
    { t: 'i', n: 4.5, d: idle() },
    { t: 'i', n: 1e9, d: idle() },
    { t: 'i', n: -1, d: idle() },
    { t: 'h', n: 0, v: 1.5 },
    { t: 'h', n: 0, v: 2 ** 31 },
    { t: 'h', n: 7, v: 1 },
    { t: 'h', n: 120 * 1e6, v: 1 },
    { t: 'zz' }, null, 42, { t: 'i' },
  ];
  for (const msg of bad) host.link.message(msg);
  assert.equal(host.link.inp[1].size, 0);
  assert.equal(host.link.theirs.size, 0);
  // A good frame with an out-of-range field is stored in the form both apply.
  host.link.message({ t: 'i', n: 4, d: [5, -0, 1e300, 9, 0, 0, 0, 2 ** 40 + 8, 7] });
  assert.deepEqual(host.link.inp[1].get(4), [1, 0, 1e4, Math.PI / 2, 0, 0, 0, 8, -1]);
  assert.ok(Object.is(host.link.inp[1].get(4)[1], 0));
  host.link.message({ t: 'bye' });
  assert.equal(host.link.lost, true);
});

test('local frames are stored and sent in the form the other side reads back', () => {
  const [wa, wb] = pair();
  const host = side(wa, 0, 3, () => [-0, NaN, -0, Infinity, 1, 2, 3, 8, 1]);
  host.link.advance(host.match);
  const sent = wb.inbox.find((m) => m.t === 'i');
  assert.deepEqual(sent.d, [0, 0, 0, 0, 1, 2, 3, 8, 1]);
  assert.deepEqual(JSON.parse(JSON.stringify(host.link.inp[0].get(sent.n))), host.link.inp[0].get(sent.n));
  assert.ok(!host.link.inp[0].get(sent.n).some((v) => Object.is(v, -0)));
});
