// A ten-minute networked match between two headless Chromium pages, each
// served by its own launcher, through the host's relay on loopback: how
// many checksum exchanges agreed, whether the copies drifted, how often and
// how long a tick waited for the other side, and the input delay the
// handshake chose. Run on demand (needs the built launcher):
//   node bench/network.bench.mjs [--minutes 10] [--fast 4] [--mode versus] [--size 5]
// With several ticks a frame a side often runs out of the other's frames
// inside a frame (the delay is only 3 ticks on loopback): those count as
// frames that waited.
import { randomInt } from 'node:crypto';
import { startLauncher } from '../tests/browser/support/launcher.js';
import { launchChromium, openGame } from '../tests/browser/support/pages.js';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const minutes = Number(arg('minutes', 10));
const fast = Number(arg('fast', 4));
const mode = arg('mode', 'versus');
const size = Number(arg('size', 5));
const ticks = minutes * 3600;

// In a page: what the link saw, kept up to date by wrapping it.
function watch(speed) {
  const c = window.__crv;
  const link = c.net;
  const s = (window.__net = { compared: 0, desync: false, stallFrames: 0, longest: 0, delay: link.delay });
  const compare = link.compare.bind(link);
  link.compare = (k) => {
    if (link.sums.has(k) && link.theirs.has(k)) s.compared += 1;
    compare(k);
    s.desync = link.desync;
  };
  const advance = link.advance.bind(link);
  link.advance = (m) => {
    const ok = advance(m);
    if (!ok && link.stall === 1) s.stallFrames += 1;
    s.longest = Math.max(s.longest, link.stall);
    return ok;
  };
  // Both copies play on past any win, the same way, so the soak lasts.
  c.match.win = () => {};
  c.fast = speed;
  c.noDraw = true;
}

const relayBase = () => String(20000 + 10 * randomInt(1200));
const [la, lb] = [await startLauncher({ env: { CORVANTIS_RELAY_PORT: relayBase() } }), await startLauncher({ env: { CORVANTIS_RELAY_PORT: relayBase() } })];
const browser = await launchChromium();
try {
  const a = await openGame(browser, `${la.url}?test`);
  const b = await openGame(browser, `${lb.url}?test`);
  const port = await a.page.evaluate(async (o) => {
    await window.__crv.hostGame(o);
    return (await (await fetch('/api/host/start')).json()).port;
  }, { mode, world: 'white', duelWorld: 'white', size, diff: 'hard' });
  await b.page.evaluate((where) => window.__crv.joinGame(where), `127.0.0.1:${port}`);
  const running = () => Boolean(window.__crv.match && window.__crv.net);
  await a.page.waitForFunction(running, null, { timeout: 60000 });
  await b.page.waitForFunction(running, null, { timeout: 60000 });
  await a.page.evaluate(watch, fast);
  await b.page.evaluate(watch, fast);
  const t0 = Date.now();
  await a.page.waitForFunction((t) => window.__crv.net.tick >= t || window.__crv.match?.state === 'end', ticks,
    { timeout: 0, polling: 1000 });
  const wall = (Date.now() - t0) / 1000;
  const [x, y] = [await a.page.evaluate(() => ({ ...window.__net, tick: window.__crv.net.tick, state: window.__crv.match.state })),
    await b.page.evaluate(() => ({ ...window.__net, tick: window.__crv.net.tick }))];
  console.log(`networked ${mode} ${size} v ${size} in the glacier, ${minutes} simulated min at ${fast} ticks a frame: ${wall.toFixed(0)} s of wall time`);
  console.log(`input delay ${x.delay} ticks; ended at tick ${x.tick} (${x.state})`);
  console.log(`exchanges compared: host ${x.compared}, joiner ${y.compared}; desync: ${x.desync || y.desync ? 'YES' : 'none'}`);
  console.log(`frames that waited: host ${x.stallFrames} (longest ${x.longest} frames), joiner ${y.stallFrames} (longest ${y.longest})`);
  console.log(`page errors: ${[...a.errors, ...b.errors].length}`);
} finally {
  await browser.close();
  await la.stop();
  await lb.stop();
}
