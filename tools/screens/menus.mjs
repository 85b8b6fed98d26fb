// Pictures of every menu screen and of the overlay in play, to look at as a
// player would: each screen at 1366×768 and 1920×1080 over the live
// backdrop, then a quick match with the corner map, the large map and the
// scoreboard. Needs the built launcher; writes build/screens/menu-*.png and
// hud-*.png.
// Usage: node tools/screens/menus.mjs [quality]   (default medium)
import { mkdirSync } from 'node:fs';
import { launchChromium } from '../../tests/browser/support/chromium.js';
import { startLauncher } from '../../tests/browser/support/launcher.js';
import { openGame } from '../../tests/browser/support/pages.js';

const quality = process.argv[2] ?? 'medium';
const screens = ['home', 'play', 'train', 'duel', 'team', 'powerups', 'loadout', 'shop', 'settings'];
const sizes = [[1366, 768], [1920, 1080]];
mkdirSync('build/screens', { recursive: true });

const launcher = await startLauncher();
const browser = await launchChromium();
try {
  for (const [width, height] of sizes) {
    const { page, context, errors } = await openGame(browser, `${launcher.url}?test`, { quality, size: { width, height } });
    for (const screen of screens) {
      await page.evaluate((s) => window.__crv.menu.act('go', s), screen);
      const drawn = await page.evaluate(() => window.__crv.drawn);
      await page.waitForFunction((n) => window.__crv.drawn > n + 2, drawn, { timeout: 120000 });
      await page.screenshot({ path: `build/screens/menu-${screen}-${width}.png` });
    }
    await page.evaluate(() => window.__crv.menu.act('go', 'home'));
    await page.click('#menu [data-a="quick"]');
    await page.evaluate(() => { window.__crv.fast = 6; window.__crv.noDraw = true; });
    await page.waitForFunction(() => window.__crv.match?.state === 'play', null, { timeout: 120000 });
    await page.evaluate(() => { window.__crv.fast = 1; window.__crv.noDraw = false; });
    const pics = [
      ['play', null],
      ['map', () => window.__crv.hud.toggleMap(true)],
      ['score', () => { window.__crv.hud.toggleMap(false); window.__crv.score(true); }],
    ];
    for (const [name, act] of pics) {
      if (act) await page.evaluate(act);
      const drawn = await page.evaluate(() => window.__crv.drawn);
      await page.waitForFunction((n) => window.__crv.drawn > n + 8, drawn, { timeout: 120000 });
      await page.screenshot({ path: `build/screens/hud-${name}-${width}.png` });
    }
    if (errors.length) console.log('page errors:', errors);
    await context.close();
  }
} finally {
  await browser.close();
  await launcher.stop();
}
