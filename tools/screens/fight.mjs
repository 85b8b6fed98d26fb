// Pictures of a fight, to look at as a player would: a watched 5 v 5 of
// bots (or, with --brawl, the fighting stand-in in every seat), photographed
// after two stretches of play: the closest two enemies, a marble at its
// spot and the newest built piece.
// Usage: node tools/screens/fight.mjs [world] [quality] [--brawl]   (default white low)
// Needs the built launcher (make build); writes build/screens/fight-*.png.
import { mkdirSync } from 'node:fs';
import { launchChromium } from '../../tests/browser/support/chromium.js';
import { startLauncher } from '../../tests/browser/support/launcher.js';
import { openGame } from '../../tests/browser/support/pages.js';

const args = process.argv.slice(2).filter((a) => a !== '--brawl');
const useBrawl = process.argv.includes('--brawl');
const world = args[0] ?? 'white';
const quality = args[1] ?? 'low';
mkdirSync('build/screens', { recursive: true });

const launcher = await startLauncher();
const browser = await launchChromium();
try {
  const { page, context, errors } = await openGame(browser, `${launcher.url}?test`, { quality });
  page.on('pageerror', (e) => console.log('page error:', e.message, e.stack));
  await page.evaluate(([w, b]) => {
    const c = window.__crv;
    const m = c.startMatch({ mode: 'watch', world: w, size: 5, seed: 4242, powerups: true });
    if (b) c.probe.brawl(m);
    c.fast = 6;
  }, [world, useBrawl]);
  await page.waitForFunction(() => window.__crv.match?.state === 'play', null, { timeout: 120000 });
  // Stretches of play; after each the match holds still (frames go on
  // drawing) while the spectator camera frames what the fight is made of:
  // the closest two enemies, a marble at its spot, the newest built piece.
  for (const [stretch, ticks] of [['early', 300], ['later', 1500]]) {
    await page.evaluate((n) => {
      const c = window.__crv;
      c.paused = false;
      c.fast = 8;
      c.fightUntil = c.match.frame + n;
    }, ticks);
    await page.waitForFunction(() => window.__crv.match.frame >= window.__crv.fightUntil, null, { timeout: 240000 });
    for (const subject of ['pair', 'marble', 'wall']) {
      const seen = await page.evaluate((what) => {
        const c = window.__crv;
        const m = c.match;
        c.paused = true;
        c.fast = 1;
        let p = null;
        if (what === 'pair') {
          let best = Infinity;
          for (const a of m.teams[0]) for (const b of m.teams[1]) {
            if (!a.alive || !b.alive) continue;
            const d = Math.hypot(a.pos.x - b.pos.x, a.pos.z - b.pos.z);
            if (d < best) {
              best = d;
              p = { x: (a.pos.x + b.pos.x) / 2, y: (a.pos.y + b.pos.y) / 2 + 1, z: (a.pos.z + b.pos.z) / 2, d };
            }
          }
        } else if (what === 'marble') {
          const mb = m.marbles.find((x) => !x.taken && m.actors.some((a) => Math.hypot(a.pos.x - x.x, a.pos.z - x.z) < 40));
          if (mb) p = { x: mb.x, y: mb.y, z: mb.z, d: 4 };
        } else {
          const w = m.world.built.at(-1);
          if (w) p = { x: w.x, y: w.top - 1, z: w.z, d: 10 };
        }
        if (!p) return null;
        const back = 6 + p.d * 0.8;
        c.spec = { x: p.x - back * 0.8, y: p.y + back * 0.45, z: p.z + back * 0.6 };
        c.camYaw = Math.atan2(-(p.x - c.spec.x), -(p.z - c.spec.z));
        c.camPitch = -Math.atan2(c.spec.y - p.y, Math.hypot(p.x - c.spec.x, p.z - c.spec.z));
        return {
          shots: m.projs.length, marbles: m.marbles.filter((x) => !x.taken).length, built: m.world.built.length,
          outs: m.actors.reduce((s, a) => s + a.stats.out, 0),
          held: m.actors.map((a) => a.pu.filter(Boolean).join('+')).filter(Boolean),
          auras: m.actors.filter((a) => ['speed', 'wings', 'bubble', 'frozen', 'slow'].some((e) => a.has(e))).length,
        };
      }, subject);
      if (!seen) continue;
      const drawn = await page.evaluate(() => window.__crv.drawn);
      await page.waitForFunction((n) => window.__crv.drawn >= n, drawn + 12, { timeout: 120000 });
      await page.screenshot({ path: `build/screens/fight-${world}-${stretch}-${subject}.png` });
      console.log(stretch, subject, JSON.stringify(seen));
    }
  }
  if (errors.length) console.log('page errors:', errors);
  await context.close();
} finally {
  await browser.close();
  await launcher.stop();
}
