import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { openGame, sharedGame } from './support/pages.js';

const shot = (page, name) => {
  mkdirSync('build/screens', { recursive: true });
  return page.screenshot({ path: `build/screens/${name}.png` });
};

// In the page: frames drawn so far, the programs compiled, and where the
// match stands.
const status = () => {
  const c = window.__crv;
  return { drawn: c.drawn, programs: c.renderer.info.programs.length, state: c.match?.state,
    stage: c.match?.world.stage ?? -1, t: c.match?.t ?? 0 };
};

describe('the glacier race in the browser', { timeout: 600000 }, () => {
  const shared = sharedGame('white');

  test('a whole glacier match compiles its programs at the start and none in play; each stage is drawn', async () => {
    const { page, context, errors } = await openGame(shared.browser, `${shared.launcher.url}?test`);
    try {
      // Through the count-down several ticks a frame, still drawing every
      // frame, so its programs compile as they would at a player's start.
      // The bots race and fight for real and may win before the last
      // stage; every stage is to be drawn, so this match has no end.
      await page.evaluate(() => {
        const m = window.__crv.launch({ mode: 'quick', world: 'white', size: 5, seed: 4242 });
        m.win = () => {};
        window.__crv.fast = 20;
      });
      await page.waitForFunction(() => window.__crv.match?.state === 'play' && window.__crv.drawn > 3, null, { timeout: 120000 });
      await page.evaluate(() => { window.__crv.fast = 1; });
      const start = await page.evaluate(status);
      // Fast-forward through the stages, drawing all the way, so the
      // scenery streams, the sun sets and the hazards and beasts appear.
      for (const stage of [1, 2, 3]) {
        await page.evaluate(() => { window.__crv.fast = 240; });
        await page.waitForFunction((s) => window.__crv.match.world.stage >= s, stage, { timeout: 240000 });
        // Nobody steers the idle player, who drifts to the cliffs; put
        // him back on his lane for the picture.
        await page.evaluate(() => {
          const c = window.__crv;
          const h = c.match.human;
          const course = c.match.world.course;
          h.pos.z = course.lane(h.pos.x, -0.4);
          h.pos.y = course.H(h.pos.x, h.pos.z) + course.HOVER;
          c.fast = 1;
        });
        // Frames for the scenery to stream in around him (and, in stage 3,
        // for the beasts to wake), counted rather than timed.
        const drawn = await page.evaluate(() => window.__crv.drawn);
        await page.waitForFunction((n) => window.__crv.drawn >= n, drawn + (stage === 3 ? 60 : 20), { timeout: 120000 });
        await shot(page, `white-stage-${stage}`);
      }
      const later = await page.evaluate(status);
      assert.ok(later.stage >= 3 && later.state === 'play', JSON.stringify(later));
      assert.equal(later.programs, start.programs, 'no program compiles after the first frames of a match');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
