import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, sharedGame } from './support/pages.js';

// three.js frees nothing by itself: a geometry or texture a match makes and
// forgets stays on the GPU until the page closes. The menu's backdrop
// restarts its race every few minutes for as long as the menu is open, so
// whatever one backdrop leaves behind grows without end.

// In the page: what the renderer holds now.
const memory = () => {
  const { geometries, textures } = window.__crv.renderer.info.memory;
  return { geometries, textures };
};

// three.js counts a geometry when it is first drawn, so every count is
// taken after frames of the scene it is about.
async function drawFrames(page, n) {
  const drawn = await page.evaluate(() => window.__crv.drawn);
  await page.waitForFunction((target) => window.__crv.drawn >= target, drawn + n, { timeout: 120000 });
}

async function restartBackdrop(page) {
  await page.evaluate(() => { window.__crv.startBackdrop(); });
  await drawFrames(page, 4);
  return page.evaluate(memory);
}

// The glacier streams its scenery around the camera, so one race may have
// drawn a prop or a texture more or fewer than another when it is counted.
// A leak of even one a race passes this twenty times over.
const streamingSlack = 2;

function assertNear(seen, base, what) {
  for (const key of ['geometries', 'textures']) {
    assert.ok(Math.abs(seen[key] - base[key]) <= streamingSlack,
      `${what}: ${key} ${seen[key]} against ${base[key]}`);
  }
}

describe('matches free what they make', { timeout: 1800000 }, () => {
  const shared = sharedGame('disposal');

  test('twenty backdrop races and a whole match leave the geometry and texture counts where they were', async (t) => {
    // Not about the picture: a small canvas keeps each software-drawn frame cheap.
    const { page, context, errors } = await openGame(shared.browser, `${shared.launcher.url}?test`,
      { size: { width: 320, height: 180 } });
    try {
      // What every race shares (board, mount and character meshes, the
      // aura's glow) is made on first need and kept; the baseline is taken
      // once that has happened.
      await restartBackdrop(page);
      await restartBackdrop(page);
      const base = await restartBackdrop(page);
      const seen = [];
      for (let i = 0; i < 20; i++) seen.push(await restartBackdrop(page));
      assertNear(seen.at(-1), base, `after twenty backdrops ${JSON.stringify(seen)}`);

      // A match in the same world: its riders (the player too) ride boards.
      await page.evaluate(() => { window.__crv.launch({ mode: 'quick', world: 'white', size: 5 }); });
      await page.waitForFunction(() => window.__crv.match?.actors.length === 10, null, { timeout: 120000 });
      await drawFrames(page, 3);
      const inMatch = await page.evaluate(memory);
      assert.ok(inMatch.geometries > 0, 'the match is drawn');
      await page.evaluate(() => { window.__crv.toMenu(); });
      await drawFrames(page, 2);
      const after = await restartBackdrop(page);
      t.diagnostic(`baseline ${JSON.stringify(base)}, twenty races on ${JSON.stringify(seen.at(-1))}, in the match ${
        JSON.stringify(inMatch)}, after it ${JSON.stringify(after)}`);
      assertNear(after, base, 'after a match and back to the menu');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
