import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { launchFirefox } from '../engines/firefox.js';
import { startLauncher } from './support/launcher.js';
import { launchChromium, openGame } from './support/pages.js';

// Two players, each with a launcher of their own on a loopback port, play
// one match through the host's relay, the joiner joining by 127.0.0.1 and
// the relay's port. Each relay gets a random first port far from 47600, so
// a player's real game on this machine is never in the way.
const relayBase = () => String(20000 + 10 * randomInt(1200));
const playTicks = 3600; // 60 s of play

// In a page: counts the checksum exchanges both sides compared. Eight
// ticks a frame and nothing drawn, so a minute of play passes in seconds.
function watchLink() {
  const c = window.__crv;
  const link = c.net;
  window.__net = { compared: 0, desync: false };
  const compare = link.compare.bind(link);
  link.compare = (k) => {
    if (link.sums.has(k) && link.theirs.has(k)) window.__net.compared += 1;
    compare(k);
    window.__net.desync = link.desync;
  };
  c.fast = 8;
  c.noDraw = true;
}

const running = () => Boolean(window.__crv.match && window.__crv.net && window.__crv.match.state === 'play');
const names = () => window.__crv.match.actors.map((a) => `${a.team}:${a.name}`);

// Nothing here is about the picture: both pages stop drawing at once, which
// on a software renderer is most of a frame's cost.
const noPictures = (page) => page.evaluate(() => { window.__crv.noDraw = true; });

async function hostAndJoin(host, join, options) {
  await noPictures(host);
  await noPictures(join);
  const port = await host.evaluate(async (o) => {
    await window.__crv.hostGame(o);
    const answer = await (await fetch('/api/host/start')).json();
    return answer.port;
  }, options);
  assert.equal(await host.evaluate(() => document.querySelector('#pick h2')?.textContent), 'Waiting for your friend');
  await join.evaluate((where) => window.__crv.joinGame(where), `127.0.0.1:${port}`);
  await host.waitForFunction(running, null, { timeout: 60000 });
  await join.waitForFunction(running, null, { timeout: 60000 });
  return port;
}

async function playAlong(host, join) {
  await host.evaluate(watchLink);
  await join.evaluate(watchLink);
  const start = await host.evaluate(() => window.__crv.net.tick);
  await host.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks, { timeout: 300000 });
  await join.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks - 200, { timeout: 300000 });
  const [a, b] = [await host.evaluate(() => window.__net), await join.evaluate(() => window.__net)];
  assert.equal(a.desync || b.desync, false, 'no drift');
  assert.ok(a.compared >= playTicks / 120 - 2 && b.compared >= playTicks / 120 - 2, `exchanges compared: ${a.compared}, ${b.compared}`);
}

describe('two computers, one match through the relay', { timeout: 900000 }, () => {
  const shared = { browser: null, launchers: [] };
  before(async () => {
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    for (const l of shared.launchers) await l.stop();
  });
  const launcher = async () => {
    const l = await startLauncher({ env: { CORVANTIS_RELAY_PORT: relayBase() } });
    shared.launchers.push(l);
    return l;
  };

  test('a duel: both see the same two players, agree at every exchange, and a dropped joiner sends the host back to the menu', async () => {
    const [la, lb] = [await launcher(), await launcher()];
    const a = await openGame(shared.browser, `${la.url}?test`);
    const b = await openGame(shared.browser, `${lb.url}?test`);
    try {
      await a.page.evaluate(() => { window.__crv.save.name = 'Hosting Hana'; });
      await b.page.evaluate(() => { window.__crv.save.name = 'Joining Jo'; });
      await hostAndJoin(a.page, b.page, { mode: 'duel', world: 'white', duelWorld: 'white', size: 1, diff: 'easy' });
      const [na, nb] = [await a.page.evaluate(names), await b.page.evaluate(names)];
      assert.deepEqual(na, nb);
      assert.deepEqual(na, ['0:Hosting Hana', '1:Joining Jo']);
      assert.deepEqual(await a.page.evaluate(() => window.__crv.match.human.name), 'Hosting Hana');
      assert.deepEqual(await b.page.evaluate(() => window.__crv.match.human.name), 'Joining Jo');
      await playAlong(a.page, b.page);
      await b.context.close();
      await a.page.waitForFunction(() => window.__crv.menuOn && window.__crv.menu.screen === 'play', null, { timeout: 60000 });
      assert.match(await a.page.evaluate(() => document.body.textContent), /The other player left, or the connection dropped\./);
      assert.deepEqual([...a.errors, ...b.errors], []);
    } finally {
      await a.context.close();
      await b.context.close().catch(() => {});
    }
  });

  test('co-op: both players on one side against bots, in step', async () => {
    const [la, lb] = [await launcher(), await launcher()];
    const a = await openGame(shared.browser, `${la.url}?test`);
    const b = await openGame(shared.browser, `${lb.url}?test`);
    try {
      await hostAndJoin(a.page, b.page, { mode: 'coop', world: 'white', duelWorld: 'white', size: 3, diff: 'easy' });
      const seats = await b.page.evaluate(() => window.__crv.match.players.map((p) => p.team));
      assert.deepEqual(seats, [0, 0]);
      assert.deepEqual(await a.page.evaluate(names), await b.page.evaluate(names));
      await playAlong(a.page, b.page);
      assert.deepEqual([...a.errors, ...b.errors], []);
    } finally {
      await a.context.close();
      await b.context.close();
    }
  });

  test('a Chromium host and a Firefox joiner stay in step', async () => {
    const [la, lb] = [await launcher(), await launcher()];
    const a = await openGame(shared.browser, `${la.url}?test`);
    const firefox = await launchFirefox();
    try {
      const b = await firefox.newPage();
      await b.goto(`${lb.url}?test`);
      await b.waitForFunction(() => window.__crv?.last > 0, { timeout: 60000 });
      await noPictures(a.page);
      await noPictures(b);
      const port = await a.page.evaluate(async () => {
        await window.__crv.hostGame({ mode: 'versus', world: 'white', duelWorld: 'white', size: 2, diff: 'easy' });
        return (await (await fetch('/api/host/start')).json()).port;
      });
      await b.evaluate((where) => window.__crv.joinGame(where), `127.0.0.1:${port}`);
      await a.page.waitForFunction(running, null, { timeout: 60000 });
      await b.waitForFunction(running, { timeout: 60000 });
      assert.deepEqual(await a.page.evaluate(names), await b.evaluate(names));
      await a.page.evaluate(watchLink);
      await b.evaluate(watchLink);
      const start = await a.page.evaluate(() => window.__crv.net.tick);
      await a.page.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks, { timeout: 300000 });
      const [x, y] = [await a.page.evaluate(() => window.__net), await b.evaluate(() => window.__net)];
      assert.equal(x.desync || y.desync, false);
      assert.ok(x.compared >= playTicks / 120 - 2, `exchanges compared: ${x.compared}`);
      assert.deepEqual(a.errors, []);
    } finally {
      await a.context.close();
      await firefox.close();
    }
  });
});
