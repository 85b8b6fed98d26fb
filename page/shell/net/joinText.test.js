import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inputDelay } from './inputDelay.js';
import { parseJoinText } from './parseJoinText.js';
import { roomCode } from './roomCode.js';

test('room codes read back to the address and port they were made from', () => {
  assert.equal(roomCode('192.168.1.20', 47600), '1HGE13O');
  assert.equal(roomCode('192.168.1.20', 47601), '1HGE13O-47601');
  assert.equal(roomCode('0.0.0.0', 47600), '0');
  for (const bad of ['192.168.1', '192.168.1.256', '1.2.3.4.5', 'a.b.c.d', '', null, '01.2.3.4']) assert.equal(roomCode(bad, 47600), '', String(bad));
  for (const [ip, port] of [['10.0.0.7', 47600], ['255.255.255.255', 47609], ['172.16.4.1', 47603]]) {
    assert.equal(parseJoinText(roomCode(ip, port)), `${ip}:${port}`);
  }
});

test('what a joiner types becomes host:port, or nothing', () => {
  const cases = [
    ['1HGE13O', '192.168.1.20:47600'],
    [' 1hge13o ', '192.168.1.20:47600'],
    ['ws://1HGE13O/', '192.168.1.20:47600'],
    ['1HGE13O-47601', '192.168.1.20:47601'],
    ['192.168.1.20', '192.168.1.20:47600'],
    ['192.168.1.20:5000', '192.168.1.20:5000'],
    ['wss://192.168.1.20:5000/ws', '192.168.1.20:5000'],
    ['localhost', 'localhost:47600'],
    ['LocalHost:47601', 'LocalHost:47601'],
    ['mypc', '0.16.89.48:47600'],
    ['desktop-pc', 'desktop-pc:47600'],
    ['ZZZZZZZ', null],
    ['', null],
    ['   ', null],
    ['ws:///', null],
    [null, null],
  ];
  for (const [text, want] of cases) assert.equal(parseJoinText(text), want, JSON.stringify(text));
});

test('the input delay is half the round trip and a margin, in ticks, held between 3 and 14', () => {
  for (const [rtt, want] of [[0, 3], [10, 3], [50, 3], [100, 5], [400, 14], [500, 14]]) assert.equal(inputDelay(rtt), want, `${rtt} ms`);
});
