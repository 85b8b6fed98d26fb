import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { launchFirefox } from '../engines/firefox.js';
import { startLauncher } from './support/launcher.js';
import { launchChromium, openGame } from './support/pages.js';

// Two players, each with a launcher of their own on a loopback port, play
// through the host's relay, the joiner joining by 127.0.0.1 and the relay's
// port. Each relay gets a random first port far from 47600, so a player's
// real game on this machine is never in the way. The same two pages play a
// co-op match, go back to the menu and play a duel, whose joiner then drops.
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
// Nothing here is about the picture: the pages stop drawing at once, which
// on a software renderer is most of a frame's cost.
const noPictures = (page) => page.evaluate(() => { window.__crv.noDraw = true; });

async function host(page, options) {
  return page.evaluate(async (o) => {
    await window.__crv.hostGame(o);
    return (await (await fetch('/api/host/start')).json()).port;
  }, options);
}

async function hostAndJoin(a, b, options) {
  const port = await host(a, options);
  assert.equal(await a.evaluate(() => document.querySelector('#pick h2')?.textContent), 'Waiting for your friend');
  await b.evaluate((where) => window.__crv.joinGame(where), `127.0.0.1:${port}`);
  await a.waitForFunction(running, null, { timeout: 60000 });
  await b.waitForFunction(running, null, { timeout: 60000 });
}

// Both play on for a minute; every exchange agrees.
async function playAlong(a, b) {
  await a.evaluate(watchLink);
  await b.evaluate(watchLink);
  const start = await a.evaluate(() => window.__crv.net.tick);
  await a.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks, { timeout: 300000 });
  await b.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks - 200, { timeout: 300000 });
  const [x, y] = [await a.evaluate(() => window.__net), await b.evaluate(() => window.__net)];
  assert.equal(x.desync || y.desync, false, 'no drift');
  assert.ok(x.compared >= playTicks / 120 - 2 && y.compared >= playTicks / 120 - 2, `exchanges compared: ${x.compared}, ${y.compared}`);
}

describe('two computers, one match through the relay', { timeout: 900000 }, () => {
  const shared = { browser: null, launchers: [], a: null, b: null };
  before(async () => {
    shared.browser = await launchChromium();
    for (let k = 0; k < 3; k++) shared.launchers.push(await startLauncher({ env: { CORVANTIS_RELAY_PORT: relayBase() } }));
    shared.a = await openGame(shared.browser, `${shared.launchers[0].url}?test`);
    shared.b = await openGame(shared.browser, `${shared.launchers[1].url}?test`);
    await noPictures(shared.a.page);
    await noPictures(shared.b.page);
  });
  after(async () => {
    await shared.browser?.close();
    for (const l of shared.launchers) await l.stop();
  });

  test('co-op: both players on one side against bots, in step, and back to the menu together', async () => {
    const [a, b] = [shared.a.page, shared.b.page];
    await hostAndJoin(a, b, { mode: 'coop', world: 'white', duelWorld: 'white', size: 3, diff: 'easy' });
    assert.deepEqual(await b.evaluate(() => window.__crv.match.players.map((p) => p.team)), [0, 0]);
    assert.deepEqual(await a.evaluate(names), await b.evaluate(names));
    await playAlong(a, b);
    // The host leaves for the menu; the joiner is sent there too, with the toast.
    await a.evaluate(() => window.__crv.toMenu());
    await b.waitForFunction(() => window.__crv.menuOn && window.__crv.menu.screen === 'play', null, { timeout: 60000 });
    assert.match(await b.evaluate(() => document.body.textContent), /The other player left, or the connection dropped\./);
    assert.deepEqual([...shared.a.errors, ...shared.b.errors], []);
  });

  test('a duel: both see the same two players, agree at every exchange, and a dropped joiner sends the host back to the menu', async () => {
    const [a, b] = [shared.a.page, shared.b.page];
    await a.evaluate(() => { window.__crv.save.name = 'Hosting Hana'; });
    await b.evaluate(() => { window.__crv.save.name = 'Joining Jo'; });
    await hostAndJoin(a, b, { mode: 'duel', world: 'white', duelWorld: 'white', size: 1, diff: 'easy' });
    const [na, nb] = [await a.evaluate(names), await b.evaluate(names)];
    assert.deepEqual(na, nb);
    assert.deepEqual(na, ['0:Hosting Hana', '1:Joining Jo']);
    assert.equal(await a.evaluate(() => window.__crv.match.human.name), 'Hosting Hana');
    assert.equal(await b.evaluate(() => window.__crv.match.human.name), 'Joining Jo');
    await playAlong(a, b);
    await shared.b.context.close();
    await a.waitForFunction(() => window.__crv.menuOn && window.__crv.menu.screen === 'play', null, { timeout: 60000 });
    assert.match(await a.evaluate(() => document.body.textContent), /The other player left, or the connection dropped\./);
    assert.deepEqual(shared.a.errors, []);
  });

  test('a Chromium host and a Firefox joiner stay in step', async () => {
    const a = shared.a.page;
    const firefox = await launchFirefox();
    try {
      const b = await firefox.newPage();
      await b.goto(`${shared.launchers[2].url}?test`);
      await b.waitForFunction(() => window.__crv?.last > 0, { timeout: 60000 });
      await noPictures(b);
      const port = await host(a, { mode: 'versus', world: 'white', duelWorld: 'white', size: 2, diff: 'easy' });
      await b.evaluate((where) => window.__crv.joinGame(where), `127.0.0.1:${port}`);
      await a.waitForFunction(running, null, { timeout: 60000 });
      await b.waitForFunction(running, { timeout: 60000 });
      assert.deepEqual(await a.evaluate(names), await b.evaluate(names));
      await a.evaluate(watchLink);
      await b.evaluate(watchLink);
      const start = await a.evaluate(() => window.__crv.net.tick);
      await a.waitForFunction((t) => window.__crv.net.tick >= t, start + playTicks, { timeout: 300000 });
      const [x, y] = [await a.evaluate(() => window.__net), await b.evaluate(() => window.__net)];
      assert.equal(x.desync || y.desync, false);
      assert.ok(x.compared >= playTicks / 120 - 2, `exchanges compared: ${x.compared}`);
      assert.deepEqual(shared.a.errors, []);
    } finally {
      await firefox.close();
    }
  });
});
