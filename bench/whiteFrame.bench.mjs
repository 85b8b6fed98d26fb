// The glacier in the browser: time to start a quick match in `white`, draw
// calls and triangles per frame (all of them, and the scenery's share: the
// world's own root without actors, boards and gems), whether shader programs
// are still being compiled once play is under way, and the worst frame the
// scenery step (streaming included) took in the first 20 s of the match.
// With STAGE3=1 it then fast-forwards to the third stage and counts a frame
// once the beasts are loose, the busiest the glacier gets.
// Headless Chromium on SwiftShader, so times are CPU-bound and pessimistic;
// counts are what a GPU would be sent. Prints figures; asserts nothing.
import { launchChromium, openGame } from '../tests/browser/support/pages.js';
import { startLauncher } from '../tests/browser/support/launcher.js';

const launcher = await startLauncher();
const browser = await launchChromium();

// In the page: one frame's totals, all passes of the chain included; with
// `sceneryOnly` every scene child but the world's root and the lights is
// taken out for it (hiding would not hold: the frame shows actors again).
const frameTotals = (sceneryOnly) => new Promise((done) => {
  const crv = window.__crv;
  const info = crv.renderer.info;
  const scene = crv.match.scene;
  const hidden = [];
  info.autoReset = false;
  requestAnimationFrame(() => {
    if (sceneryOnly) {
      for (const n of scene.children) {
        if (n !== crv.match.world.root && !n.isLight) hidden.push(n);
      }
      for (const n of hidden) scene.remove(n);
    }
    info.reset();
    requestAnimationFrame(() => {
      const { calls, triangles } = info.render;
      info.autoReset = true;
      for (const n of hidden) scene.add(n);
      done({ calls, triangles, programs: info.programs.length });
    });
  });
});

// Wraps the scenery step to keep its worst frame over the first `ms`.
function watchScenery(ms) {
  const world = window.__crv.match.world;
  const step = world.frame;
  const rec = { worst: 0, at: 0, frames: 0, over8: 0 };
  window.__sceneryWatch = rec;
  const t0 = performance.now();
  world.frame = (...args) => {
    const t = performance.now();
    step(...args);
    const took = performance.now() - t;
    if (t - t0 > ms) return;
    rec.frames++;
    if (took > 8) rec.over8++;
    if (took > rec.worst) {
      rec.worst = took;
      rec.at = rec.frames;
    }
  };
}

try {
  for (const quality of (process.env.QUALITIES ?? 'low,high').split(',')) {
    const { page, context } = await openGame(browser, launcher.url, { quality, size: { width: 960, height: 540 } });
    const startMs = await page.evaluate((watch) => {
      const t0 = performance.now();
      window.__crv.launch({ mode: 'quick', world: 'white', size: 5, seed: 4242 });
      const took = performance.now() - t0;
      // eslint-disable-next-line no-new-func
      new Function(`return (${watch})`)()(20000);
      return took;
    }, watchScenery.toString());
    const settle = 20000;
    await page.waitForTimeout(settle / 2);
    const early = await page.evaluate(frameTotals, false);
    await page.waitForTimeout(settle / 2);
    const late = await page.evaluate(frameTotals, false);
    const scenery = await page.evaluate(frameTotals, true);
    const watch = await page.evaluate(() => window.__sceneryWatch);
    const fps = await page.evaluate(async () => {
      const d0 = window.__crv.drawn;
      const t0 = performance.now();
      await new Promise((r) => setTimeout(r, 3000));
      return ((window.__crv.drawn - d0) * 1000) / (performance.now() - t0);
    });
    console.log(`${quality.padEnd(4)} match start ${startMs.toFixed(0)} ms; per frame ${late.calls} draw calls, ` +
      `${(late.triangles / 1000).toFixed(0)} k triangles; scenery alone ${scenery.calls} draw calls, ` +
      `${(scenery.triangles / 1000).toFixed(0)} k triangles; shader programs ${early.programs} after ${settle / 2000} s, ` +
      `${late.programs} after ${settle / 1000} s; ${fps.toFixed(1)} frames/s on SwiftShader`);
    console.log(`${quality.padEnd(4)} scenery step, first 20 s: worst frame ${watch.worst.toFixed(1)} ms (frame ${watch.at}), ` +
      `${watch.over8} of ${watch.frames} frames over 8 ms`);
    if (process.env.STAGE3 === '1') {
      // Past the click prompt (there is no pointer to lock), then on.
      await page.evaluate(() => {
        const c = window.__crv;
        c.clickEl?.remove();
        c.clickEl = null;
        if (c.match.state === 'intro') c.match.begin();
        c.fast = 240;
      });
      await page.waitForFunction(() => window.__crv.match.world.stage >= 3, null, { timeout: 600000, polling: 500 });
      await page.evaluate(() => { window.__crv.fast = 1; });
      // On SwiftShader "high" draws about a frame a second and the beasts
      // may not all be out in time: the frame is counted all the same.
      await page.waitForFunction(() => window.__crv.match.world.vis.bs.list.length >= 3, null, { timeout: 600000, polling: 500 })
        .catch(() => {});
      // The loose beasts' meshes may still be on their way from the worker.
      await page.waitForTimeout(3000);
      const loose = await page.evaluate(frameTotals, false);
      const beasts = await page.evaluate(() => window.__crv.match.world.vis.bs.list.length);
      console.log(`${quality.padEnd(4)} stage 3, ${beasts} beasts loose: per frame ${loose.calls} draw calls, ` +
        `${(loose.triangles / 1000).toFixed(0)} k triangles; shader programs ${loose.programs}`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  await launcher.stop();
}
