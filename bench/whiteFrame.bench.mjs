// The glacier in the browser: time to start a quick match in `white`, draw
// calls and triangles per frame, and whether shader programs are still being
// compiled once play is under way (a mid-match compile is a visible hitch).
// Headless Chromium on SwiftShader, so times are CPU-bound and pessimistic;
// counts are what a GPU would be sent. Prints figures; asserts nothing.
import { launchChromium, openGame } from '../tests/browser/support/pages.js';
import { startLauncher } from '../tests/browser/support/launcher.js';

const launcher = await startLauncher();
const browser = await launchChromium();

// In the page: one frame's totals, all passes of the chain included.
const frameTotals = () => new Promise((done) => {
  const info = window.__crv.renderer.info;
  info.autoReset = false;
  requestAnimationFrame(() => {
    info.reset();
    requestAnimationFrame(() => {
      const { calls, triangles } = info.render;
      info.autoReset = true;
      done({ calls, triangles, programs: info.programs.length });
    });
  });
});

try {
  for (const quality of ['low', 'high']) {
    const { page, context } = await openGame(browser, launcher.url, { quality, size: { width: 960, height: 540 } });
    const startMs = await page.evaluate(() => {
      const t0 = performance.now();
      window.__crv.launch({ mode: 'quick', world: 'white', size: 5, seed: 4242 });
      return performance.now() - t0;
    });
    const settle = quality === 'high' ? 20000 : 6000;
    await page.waitForTimeout(settle / 2);
    const early = await page.evaluate(frameTotals);
    await page.waitForTimeout(settle / 2);
    const late = await page.evaluate(frameTotals);
    const fps = await page.evaluate(async () => {
      const d0 = window.__crv.drawn;
      const t0 = performance.now();
      await new Promise((r) => setTimeout(r, 3000));
      return ((window.__crv.drawn - d0) * 1000) / (performance.now() - t0);
    });
    console.log(`${quality.padEnd(4)} match start ${startMs.toFixed(0)} ms; per frame ${late.calls} draw calls, ` +
      `${(late.triangles / 1000).toFixed(0)} k triangles; shader programs ${early.programs} after ${settle / 2000} s, ` +
      `${late.programs} after ${settle / 1000} s; ${fps.toFixed(1)} frames/s on SwiftShader`);
    await context.close();
  }
} finally {
  await browser.close();
  await launcher.stop();
}
