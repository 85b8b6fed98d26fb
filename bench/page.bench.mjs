// Page weight and boot time to the first drawn frame in headless Chromium
// (SwiftShader, so the figures are CPU-bound and pessimistic). Prints
// figures; asserts nothing. Run with `make bench`.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { resolve } from 'node:path';
import { launchChromium } from '../tests/browser/support/chromium.js';
import { startLauncher } from '../tests/browser/support/launcher.js';

const runs = Number(process.env.BENCH_RUNS ?? 5);
const page = readFileSync(resolve('build/page/corvantis.html'));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log(`page: ${(page.length / 1024).toFixed(1)} KiB, ${(gzipSync(page).length / 1024).toFixed(1)} KiB gzipped`);

const launcher = await startLauncher();
const browser = await launchChromium();
try {
  for (const quality of ['low', 'high']) {
    const firstFrames = [];
    const loads = [];
    const models = [];
    for (let i = 0; i < runs; i++) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      const tab = await context.newPage();
      // The quality comes from the save record; seed it before boot.
      await tab.addInitScript((q) => localStorage.setItem('corvantis-save-v1', JSON.stringify({ settings: { quality: q } })),
        quality);
      await tab.route('**/api/save', (route) => route.request().method() === 'GET'
        ? route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({ settings: { quality } }) })
        : route.fulfill({ status: 204 }));
      await tab.goto(launcher.url);
      await tab.waitForFunction(() => window.__crv?.drawn > 0, null, { timeout: 60000 });
      const t = await tab.evaluate(() => ({
        first: window.__crv.firstDrawnAt,
        load: performance.getEntriesByType('navigation')[0]?.domContentLoadedEventEnd ?? 0,
        models: window.__crv.characterMs,
      }));
      models.push(t.models);
      firstFrames.push(t.first);
      loads.push(t.load);
      await context.close();
    }
    console.log(`${quality.padEnd(5)} DOM ready ${median(loads).toFixed(0)} ms, first drawn frame ${median(firstFrames).toFixed(0)} ms` +
      ` (median of ${runs}; range ${Math.min(...firstFrames).toFixed(0)}-${Math.max(...firstFrames).toFixed(0)} ms);` +
      ` both character models decoded and parsed in ${median(models).toFixed(0)} ms`);
  }
} finally {
  await browser.close();
  await launcher.stop();
}
