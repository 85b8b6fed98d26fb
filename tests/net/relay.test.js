// The launcher's LAN relay with the `ws` package as the peers: an
// independent client that checks the opening's accept value, the framing
// and the masking rules on its own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { hostRelay } from './support/hostRelay.js';
import { closePeer, nextMessage, openPeer } from './support/wsPeers.js';

const MiB = 1024 * 1024;
let relay;

before(async () => { relay = await hostRelay(); });
after(() => relay?.stop());

// Two peers for one test, gone from the room when it ends.
async function pair(t) {
  const a = await openPeer(relay.url);
  const b = await openPeer(relay.url);
  t.after(() => Promise.all([closePeer(a), closePeer(b)]));
  return [a, b];
}

function silentFor(socket, ms) {
  return new Promise((done) => {
    const heard = () => done(false);
    socket.once('message', heard);
    setTimeout(() => { socket.off('message', heard); done(true); }, ms);
  });
}

test('the hosting answer names the relay and stays the same', async () => {
  const start = () => fetch(new URL('api/host/start', relay.launcher.url));
  const answer = await start();
  assert.equal(answer.status, 200);
  assert.equal(answer.headers.get('content-type'), 'application/json');
  const text = await answer.text();
  assert.ok(text.endsWith('}\n'));
  const body = JSON.parse(text);
  assert.deepEqual(Object.keys(body), ['ips', 'port']);
  assert.equal(body.port, relay.firstPort);
  for (const ip of body.ips) {
    assert.match(ip, /^\d+\.\d+\.\d+\.\d+$/);
    assert.ok(!ip.startsWith('127.') && !ip.startsWith('169.254.'), ip);
  }
  assert.equal(await (await start()).text(), text);
});

test('text goes both ways, whole, up to exactly 1 MiB', async (t) => {
  const [a, b] = await pair(t);
  const cases = [
    [a, b, '{"t":"hello","v":1}'],
    [b, a, 'Åsa ✓ — ünïcode'],
    [a, b, 'x'.repeat(65536)],
    [b, a, 'y'.repeat(MiB)],
  ];
  for (const [from, to, text] of cases) {
    const heard = nextMessage(to);
    from.send(text);
    const message = await heard;
    assert.equal(message.isBinary, false);
    assert.equal(message.text, text);
  }
});

test('a ping is the relay\'s to answer, a binary message is dropped', async (t) => {
  const [a, b] = await pair(t);
  const pong = new Promise((done) => a.once('pong', (data) => done(data.toString())));
  a.ping('are you there');
  assert.equal(await pong, 'are you there');

  const heard = nextMessage(b);
  a.send(Buffer.from([1, 2, 3]), { binary: true });
  a.send('after');
  assert.deepEqual(await heard, { text: 'after', isBinary: false });
  assert.equal(await silentFor(b, 100), true);
});

test('a third is refused until one leaves, and the one left hears bye', async (t) => {
  const [a, b] = await pair(t);
  await assert.rejects(openPeer(relay.url), { status: 503, body: 'room full\n' });
  const bye = nextMessage(b);
  await closePeer(a);
  assert.deepEqual(await bye, { text: '{"t":"bye"}', isBinary: false });
  const c = await openPeer(relay.url);
  t.after(() => closePeer(c));
  const heard = nextMessage(b);
  c.send('hello again');
  assert.equal((await heard).text, 'hello again');
});

test('a message over 1 MiB ends its sender', async (t) => {
  const [a, b] = await pair(t);
  const bye = nextMessage(b);
  const ended = new Promise((done) => a.once('close', done));
  a.send('z'.repeat(MiB + 1));
  await ended;
  assert.equal((await bye).text, '{"t":"bye"}');
});

test('another site\'s page is refused, a launcher\'s own page admitted', async () => {
  for (const origin of ['http://evil.example', 'https://localhost:47615', 'null']) {
    await assert.rejects(openPeer(relay.url, { origin }), { status: 403, body: 'forbidden\n' }, origin);
  }
  for (const origin of ['http://localhost:47615', 'http://127.0.0.1:3000']) {
    const peer = await openPeer(relay.url, { origin });
    await closePeer(peer);
  }
  await assert.rejects(openPeer(relay.url.replace('/ws', '/')), { status: 404, body: '404 page not found\n' });
  // A little time for nothing: the relay never speaks first.
  const quiet = await openPeer(relay.url);
  assert.equal(await silentFor(quiet, 50), true);
  await closePeer(quiet);
});
