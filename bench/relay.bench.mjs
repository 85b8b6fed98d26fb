// The LAN relay beside a relay written with the `ws` package, in the same
// run and with the same clients: round-trip latency of small text frames
// between two peers on loopback (one sends, the other echoes, through the
// relay both ways), and messages per second streamed from one peer to the
// other, once between `ws` clients as the pages are (the receiver on a
// thread of its own), and once between raw sockets that send ready-made
// frames and only count what arrives, so that the relay and not the clients
// sets the pace. Prints figures; it asserts nothing. Run with
// `node bench/relay.bench.mjs`; `CORVANTIS_LAUNCHER` points it at another
// build, BENCH_ROUNDS and BENCH_MESSAGES change the counts.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { connect } from 'node:net';
import { fileURLToPath } from 'node:url';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { WebSocketServer } from 'ws';
import { freePortRange } from '../tests/net/support/freePortRange.js';
import { hostRelay } from '../tests/net/support/hostRelay.js';
import { closePeer, openPeer } from '../tests/net/support/wsPeers.js';

const rounds = Number(process.env.BENCH_ROUNDS ?? 20000);
const messages = Number(process.env.BENCH_MESSAGES ?? 200000);
// The size of a lockstep input message.
const sample = JSON.stringify({ t: 'i', n: 12345, d: [0.5, -1, 1.5707963267948966, -0.2, 3.25, 0, -7.5, 33, -1] });
const nextTurn = () => new Promise((done) => setImmediate(done));

// The same room of two with `ws`: each text message goes to the other peer.
function serveWsRelay(port) {
  const server = new WebSocketServer({ host: '127.0.0.1', port, maxPayload: 1024 * 1024 });
  server.on('connection', (peer) => {
    if (server.clients.size > 2) return peer.close();
    peer.on('message', (data, isBinary) => {
      if (isBinary) return;
      for (const other of server.clients) if (other !== peer) other.send(data, { binary: false });
    });
  });
  server.on('listening', () => process.send?.('listening'));
}

async function startWsRelay() {
  const port = await freePortRange(1);
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), '--ws-relay', String(port)],
    { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  await once(child, 'message');
  return { url: `ws://127.0.0.1:${port}/ws`, stop: () => child.kill() };
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// One message out, its echo back: two passes through the relay.
async function latency(url) {
  const a = await openPeer(url);
  const b = await openPeer(url);
  b.on('message', (data) => b.send(data, { binary: false }));
  const times = [];
  const warmUp = Math.min(2000, rounds);
  for (let i = 0; i < warmUp + rounds; i++) {
    const started = process.hrtime.bigint();
    const echoed = once(a, 'message');
    a.send(sample);
    await echoed;
    if (i >= warmUp) times.push(Number(process.hrtime.bigint() - started) / 1e6);
  }
  await Promise.all([closePeer(a), closePeer(b)]);
  times.sort((x, y) => x - y);
  return { p50: percentile(times, 50), p99: percentile(times, 99) };
}

// A stream from a `ws` client to one on a worker thread, as fast as the
// sender's socket takes it.
async function wsThroughput(url) {
  const a = await openPeer(url);
  const receiver = new Worker(fileURLToPath(import.meta.url), { workerData: { url, messages } });
  await once(receiver, 'message');
  const allIn = once(receiver, 'message');
  const started = process.hrtime.bigint();
  for (let sent = 0; sent < messages;) {
    for (const end = Math.min(messages, sent + 1000); sent < end; sent++) a.send(sample);
    // Lets the socket drain instead of queueing the whole stream in memory.
    while (a.bufferedAmount > 1 << 20) await nextTurn();
    await nextTurn();
  }
  await allIn;
  const rate = messages / (Number(process.hrtime.bigint() - started) / 1e9);
  await Promise.all([closePeer(a), once(receiver, 'exit')]);
  return rate;
}

// The worker's side: joins, says so, counts, says so, leaves.
async function receive({ url, messages: expected }) {
  const b = await openPeer(url);
  let received = 0;
  const allIn = new Promise((done) => b.on('message', () => { if (++received === expected) done(); }));
  parentPort.postMessage('joined');
  await allIn;
  parentPort.postMessage('received');
  await closePeer(b);
}

// A peer on a bare socket: the opening by hand, then bytes as they come.
async function openRaw(url) {
  const { hostname, port, pathname } = new URL(url);
  const socket = connect({ host: hostname, port: Number(port), noDelay: true });
  await once(socket, 'connect');
  socket.write(`GET ${pathname} HTTP/1.1\r\nHost: ${hostname}:${port}\r\nUpgrade: websocket\r\n` +
    'Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n');
  let head = Buffer.alloc(0);
  while (!head.includes('\r\n\r\n')) head = Buffer.concat([head, (await once(socket, 'data'))[0]]);
  if (!head.toString().startsWith('HTTP/1.1 101')) throw new Error(`raw peer refused: ${head}`);
  return { socket, early: head.subarray(head.indexOf('\r\n\r\n') + 4) };
}

// `count` masked copies of the sample, back to back, as a client sends them.
function maskedFrames(count) {
  const payload = Buffer.from(sample);
  const key = [0x37, 0xfa, 0x21, 0x3d];
  const frame = Buffer.alloc(6 + payload.length);
  frame[0] = 0x81;
  frame[1] = 0x80 | payload.length;
  for (let i = 0; i < 4; i++) frame[2 + i] = key[i];
  for (let i = 0; i < payload.length; i++) frame[6 + i] = payload[i] ^ key[i % 4];
  return Buffer.concat(Array(count).fill(frame));
}

// Counts whole frames in a stream of unmasked ones, wherever the chunks
// happen to split it.
function frameCounter(onFrame) {
  let pending = Buffer.alloc(0);
  return (chunk) => {
    pending = pending.length ? Buffer.concat([pending, chunk]) : chunk;
    let at = 0;
    while (pending.length - at >= 2) {
      let length = pending[at + 1] & 0x7f;
      let head = 2;
      if (length === 126) {
        if (pending.length - at < 4) break;
        length = pending.readUInt16BE(at + 2);
        head = 4;
      } else if (length === 127) {
        if (pending.length - at < 10) break;
        length = Number(pending.readBigUInt64BE(at + 2));
        head = 10;
      }
      if (pending.length - at < head + length) break;
      at += head + length;
      onFrame();
    }
    pending = pending.subarray(at);
  };
}

async function rawThroughput(url) {
  const a = await openRaw(url);
  const b = await openRaw(url);
  let received = 0;
  const allIn = new Promise((done) => {
    const count = frameCounter(() => { if (++received === messages) done(); });
    b.socket.on('data', count);
    if (b.early.length) count(b.early);
  });
  const perBatch = 1000;
  const batch = maskedFrames(perBatch);
  const frameSize = batch.length / perBatch;
  const started = process.hrtime.bigint();
  for (let sent = 0; sent < messages; sent += perBatch) {
    const chunk = batch.subarray(0, Math.min(perBatch, messages - sent) * frameSize);
    if (!a.socket.write(chunk)) await once(a.socket, 'drain');
  }
  await allIn;
  const rate = messages / (Number(process.hrtime.bigint() - started) / 1e9);
  for (const peer of [a, b]) {
    const closed = once(peer.socket, 'close');
    peer.socket.end();
    await closed;
  }
  return rate;
}

async function measure(label, url) {
  const { p50, p99 } = await latency(url);
  const rate = await wsThroughput(url);
  const raw = await rawThroughput(url);
  const perSecond = (n) => Math.round(n).toString().padStart(8);
  console.log(`${label.padEnd(17)} round trip p50 ${p50.toFixed(3)} ms  p99 ${p99.toFixed(3)} ms  ` +
    `${perSecond(rate)} messages/s between ws clients  ${perSecond(raw)} between raw sockets`);
  return { p50, p99, rate, raw };
}

async function main() {
  console.log(`${rounds} round trips and ${messages} streamed messages of ${sample.length} bytes per relay`);
  const launcher = await hostRelay();
  const wsRelay = await startWsRelay();
  try {
    const ours = await measure('launcher relay', launcher.url);
    const theirs = await measure('ws package relay', wsRelay.url);
    console.log(`launcher relay: p50 ${(ours.p50 * 1000).toFixed(0)} µs (aim: below 200 µs); ` +
      `${(ours.rate / theirs.rate).toFixed(2)} × the ws relay's messages per second between ws clients, ` +
      `${(ours.raw / theirs.raw).toFixed(2)} × between raw sockets (aim: at least 1)`);
  } finally {
    wsRelay.stop();
    await launcher.stop();
  }
}

if (!isMainThread) await receive(workerData);
else if (process.argv[2] === '--ws-relay') serveWsRelay(Number(process.argv[3]));
else await main();
