// Pictures of a fight, to look at as a player would: a watched 5 v 5 in a
// world where every seat brawls (weapons, skills, power-ups), photographed
// from a camera over the thick of it after a few stretches of play.
// Usage: node tools/screens/fight.mjs [world] [quality]   (default white low)
// Needs the built launcher (make build); writes build/screens/fight-*.png.
import { mkdirSync } from 'node:fs';
import { launchChromium } from '../../tests/browser/support/chromium.js';
import { startLauncher } from '../../tests/browser/support/launcher.js';
import { openGame } from '../../tests/browser/support/pages.js';

const world = process.argv[2] ?? 'white';
const quality = process.argv[3] ?? 'low';
mkdirSync('build/screens', { recursive: true });

const launcher = await startLauncher();
const browser = await launchChromium();
try {
  const { page, context, errors } = await openGame(browser, `${launcher.url}?test`, { quality });
  await page.evaluate((w) => {
    const c = window.__crv;
    const m = c.startMatch({ mode: 'watch', world: w, size: 5, seed: 4242, powerups: true });
    c.probe.brawl(m);
    c.fast = 6;
  }, world);
  await page.waitForFunction(() => window.__crv.match?.state === 'play', null, { timeout: 120000 });
  // Stretches of play, then the spectator camera over the middle of the
  // fight, looking down at it from behind the first side.
  for (const [name, ticks] of [['start', 240], ['brawl', 900], ['late', 1800]]) {
    await page.evaluate((n) => {
      const c = window.__crv;
      c.fast = 8;
      c.fightUntil = c.match.frame + n;
    }, ticks);
    await page.waitForFunction(() => window.__crv.match.frame >= window.__crv.fightUntil, null, { timeout: 240000 });
    const seen = await page.evaluate(() => {
      const c = window.__crv;
      const m = c.match;
      c.fast = 1;
      const alive = m.actors.filter((a) => a.alive);
      const mid = { x: 0, y: 0, z: 0 };
      for (const a of alive) {
        mid.x += a.pos.x / alive.length;
        mid.y += a.pos.y / alive.length;
        mid.z += a.pos.z / alive.length;
      }
      c.spec = { x: mid.x - 26, y: mid.y + 14, z: mid.z + 16 };
      c.camYaw = Math.atan2(-(mid.x - c.spec.x), -(mid.z - c.spec.z));
      c.camPitch = -0.42;
      return {
        shots: m.projs.length, marbles: m.marbles.length, built: m.world.built.length,
        outs: m.actors.reduce((s, a) => s + a.stats.out, 0),
        held: m.actors.map((a) => a.pu.filter(Boolean).join('+')).filter(Boolean),
        auras: m.actors.filter((a) => ['speed', 'wings', 'bubble', 'frozen', 'slow'].some((e) => a.has(e))).length,
      };
    });
    const drawn = await page.evaluate(() => window.__crv.drawn);
    await page.waitForFunction((n) => window.__crv.drawn >= n, drawn + 12, { timeout: 120000 });
    await page.screenshot({ path: `build/screens/fight-${world}-${name}.png` });
    console.log(name, JSON.stringify(seen));
  }
  if (errors.length) console.log('page errors:', errors);
  await context.close();
} finally {
  await browser.close();
  await launcher.stop();
}
