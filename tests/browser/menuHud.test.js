import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedGame, withGame } from './support/pages.js';

const hostile = '<img src=x onerror=alert(1)>';
const hostileName = '<img src=x>'; // within the name field's 18 characters
const menuText = (page) => page.evaluate(() => document.getElementById('menu').textContent);
const click = (page, action) => page.click(`#menu [data-a="${action}"]`);
// Frame time passes at the display's rate with nothing drawn, however slow
// the software renderer is.
const undrawn = (page, on) => page.evaluate((v) => { window.__crv.noDraw = v; }, on);

describe('menus and the match overlay', { timeout: 900000 }, () => {
  const shared = sharedGame('menu');

  test('from a fresh profile: the greeting, a quick match with its overlay keys, a win, and back with the record', async () => {
    await withGame(shared.browser, `${shared.launcher.url}?test`, async ({ page, errors }) => {
      assert.match(await page.textContent('#menu h1'), /^Welcome, Player$/);
      await click(page, 'go:play');
      await page.click('#menu button:text("Find a match")');
      await page.waitForFunction(() => window.__crv.match && !window.__crv.menuOn);
      const started = await page.evaluate(() => ({ mode: window.__crv.match.cfg.mode, size: window.__crv.match.actors.length,
        human: Boolean(window.__crv.match.human), menu: getComputedStyle(document.getElementById('menu')).display,
        hud: getComputedStyle(document.getElementById('hud')).display }));
      assert.deepEqual([started.mode, started.size, started.human, started.menu === 'none', started.hud === 'none'], ['quick', 10, true, true, false]);
      await page.evaluate(() => { window.__crv.fast = 6; });
      await undrawn(page, true);
      await page.waitForFunction(() => window.__crv.match.state === 'play');
      await undrawn(page, false);

      // Tab holds the scoreboard up: both teams, every seat.
      await page.keyboard.down('Tab');
      const rows = await page.evaluate(() => document.querySelectorAll('#score tr').length);
      assert.ok(rows >= 12, `scoreboard rows: ${rows}`);
      await page.keyboard.up('Tab');
      assert.equal(await page.$('#score'), null);

      // Enter opens the team chat; markup typed there stays text.
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement?.id === 'chatin');
      assert.equal(await page.evaluate(() => window.__crv.chatting), true);
      await page.keyboard.type(hostile);
      await page.keyboard.press('Enter');
      const chat = await page.evaluate(() => ({ text: document.getElementById('chat').textContent,
        imgs: document.querySelectorAll('#hud img, #chat img').length, chatting: window.__crv.chatting }));
      assert.ok(chat.text.includes(hostile), chat.text);
      assert.equal(chat.imgs, 0);
      assert.equal(chat.chatting, false);

      // M pulls the map out and puts it back.
      await page.keyboard.press('KeyM');
      assert.equal(await page.evaluate(() => document.getElementById('mini').classList.contains('big')), true);
      await page.keyboard.press('KeyM');
      assert.equal(await page.evaluate(() => document.getElementById('mini').classList.contains('big')), false);

      // Escape pauses with the scoreboard in the panel, and resumes (test
      // pages pause only when asked to: their matches must not halt by
      // themselves when the pointer lock is refused).
      await page.evaluate(() => { window.__crv.forcePause = true; });
      await page.keyboard.press('Escape');
      await page.waitForSelector('#pause');
      assert.ok(await page.evaluate(() => document.querySelectorAll('#pause tr').length >= 12));
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('pause'));

      // A win leads to the end panel and back to the menu with the record.
      await undrawn(page, true);
      await page.evaluate(() => {
        const m = window.__crv.match;
        m.gems[0].holder = m.human;
        m.gems[1].holder = m.human;
        m.win(m.human.team, m.human);
      });
      await page.waitForSelector('#end');
      assert.ok(await page.evaluate(() => document.querySelectorAll('#end tr').length >= 12), 'the end panel carries the scoreboard');
      await page.click('#end button:text("Main menu")');
      await page.waitForFunction(() => window.__crv.menuOn && !window.__crv.match);
      await undrawn(page, false);
      assert.match(await page.textContent('#menu h1'), /^Welcome back, Player$/);
      assert.match(await menuText(page), /1\s*Wins/);
      assert.deepEqual(errors, []);
    });
  });

  test('the shop: buying equips at once, Unequip empties the slot, and a price beyond the notes cannot be bought', async () => {
    await withGame(shared.browser, `${shared.launcher.url}?test`, async ({ page, errors }) => {
      await page.evaluate(() => {
        const c = window.__crv;
        c.save.notes = 1000;
        c.save.owned = [];
        c.save.equip.armor = null;
        c.menu.render();
      });
      await click(page, 'go:shop');
      assert.equal(await page.$eval('#menu [data-a="buy:a_dragon"]', (b) => b.disabled), true, '1500 notes: not enough');
      await click(page, 'buy:a_fur');
      const bought = await page.evaluate(() => ({ notes: window.__crv.save.notes, owned: window.__crv.save.owned,
        armor: window.__crv.save.equip.armor }));
      assert.deepEqual(bought, { notes: 100, owned: ['a_fur'], armor: 'a_fur' });
      await page.click('#menu button:text("Unequip")');
      assert.equal(await page.evaluate(() => window.__crv.save.equip.armor), null);
      assert.ok(await page.$('#menu [data-a="equip:a_fur"]'));
      assert.deepEqual(errors, []);
    });
  });

  test('settings apply at once: quality rebuilds the renderer, a slider applies while dragged, reset takes two clicks', async () => {
    await withGame(shared.browser, `${shared.launcher.url}?test`, async ({ page, errors }) => {
      await click(page, 'go:settings');
      await page.evaluate(() => { window.__oldRenderer = window.__crv.renderer; });
      await click(page, 'gfx:medium');
      assert.equal(await page.evaluate(() => window.__crv.save.settings.quality), 'medium');
      assert.equal(await page.evaluate(() => window.__crv.renderer !== window.__oldRenderer), true, 'a new renderer');
      // What follows is not about the picture.
      await page.evaluate(() => { window.__crv.noDraw = true; });
      // Dragging: input events without a change event.
      const fov = await page.evaluate(() => {
        const s = document.querySelector('#menu input[data-i="set.fov"]');
        s.value = '95';
        s.dispatchEvent(new Event('input', { bubbles: true }));
        return { saved: window.__crv.save.settings.fov, camera: window.__crv.camera.fov };
      });
      assert.deepEqual(fov, { saved: 95, camera: 95 });
      await page.evaluate(() => { window.__crv.save.notes = 777; });
      await click(page, 'reset');
      assert.equal(await page.evaluate(() => window.__crv.save.notes), 777, 'one click only warns');
      assert.match(await page.evaluate(() => document.body.textContent), /Click again within 4 seconds to erase everything/);
      await click(page, 'reset');
      assert.equal(await page.evaluate(() => window.__crv.save.notes), 0, 'the second click within 4 s erases');
      assert.deepEqual(errors, []);
    });
  });

  test('a name with markup is stored and shown as text', async () => {
    await withGame(shared.browser, `${shared.launcher.url}?test`, async ({ page, errors }) => {
      await click(page, 'go:loadout');
      await page.fill('#menu input[data-i="name"]', hostileName);
      assert.equal(await page.evaluate(() => window.__crv.save.name), hostileName);
      await click(page, 'go:home');
      const shown = await page.evaluate(() => ({ text: document.getElementById('menu').textContent,
        imgs: document.querySelectorAll('#menu img:not(.emblem)').length }));
      assert.ok(shown.text.includes(hostileName));
      assert.equal(shown.imgs, 0);
      await click(page, 'go:loadout');
      await page.fill('#menu input[data-i="name"]', '   ');
      assert.equal(await page.evaluate(() => window.__crv.save.name), 'Player', 'a blank name is "Player"');
      assert.deepEqual(errors, []);
    });
  });
});
