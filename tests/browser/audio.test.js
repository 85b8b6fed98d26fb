import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, openGame } from './support/pages.js';
import { startLauncher } from './support/launcher.js';

// The page's sound, heard through offline renders and a stand-in speech
// system. CORVANTIS_PAGE names a built page (a file path or a URL) to open
// instead of the launcher's.
const given = process.env.CORVANTIS_PAGE;
const pageUrl = (url) => `${url}${url.includes('?') ? '&' : '?'}test`;

// Before the page: a speech system that writes down what it is asked to
// say, and (for a page opened from a file, which keeps its save in the
// browser) the cheap quality, as a software renderer draws "high" slowly.
const stubs = () => {
  window.__spoken = [];
  const synth = {
    speak: (u) => window.__spoken.push({ text: u.text, rate: u.rate, pitch: u.pitch, volume: u.volume,
      voice: u.voice?.name ?? null, lang: u.lang }),
    cancel: () => window.__spoken.push('cancel'),
    getVoices: () => [{ name: 'Daniel', lang: 'en-GB' }, { name: 'Microsoft Yan Online (Natural)', lang: 'en-HK' },
      { name: 'Amélie', lang: 'fr-CA' }],
    speaking: false,
    pending: false,
    addEventListener() {},
    removeEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
  window.SpeechSynthesisUtterance = class {
    constructor(text) {
      this.text = text;
    }
  };
  if (location.protocol === 'file:' && !localStorage.getItem('corvantis-save-v1')) {
    localStorage.setItem('corvantis-save-v1', JSON.stringify({ settings: { quality: 'low' } }));
  }
};

// In the page: what an offline render holds, and a digest of its samples
// to hold two renders against each other.
const helpers = () => {
  window.__heard = (buffer, from = 0, to = buffer.length) => {
    const data = buffer.getChannelData(0);
    let peak = 0;
    let sum = 0;
    let finite = true;
    let hash = 0x811c9dc5;
    const bits = new Uint32Array(data.buffer, data.byteOffset, data.length);
    for (let i = from; i < to; i++) {
      const v = data[i];
      if (!Number.isFinite(v)) finite = false;
      peak = Math.max(peak, Math.abs(v));
      sum += v * v;
      hash = Math.imul(hash ^ bits[i], 16777619) >>> 0;
    }
    return { peak, rms: Math.sqrt(sum / Math.max(1, to - from)), finite, hash };
  };
  // Zero crossings per second over a stretch: the pitch, give or take.
  window.__pitch = (buffer, from, to) => {
    const data = buffer.getChannelData(0);
    let crossings = 0;
    for (let i = from + 1; i < to; i++) if ((data[i - 1] < 0) !== (data[i] < 0)) crossings++;
    return crossings / 2 / ((to - from) / buffer.sampleRate);
  };
  window.__engine = () => window.__crv.audio.constructor;
  window.__settings = () => ({ ...window.__crv.save.settings, master: 0.8, music: 0.5, sfx: 0.9 });
};

const effects = {
  hit: ['square', 220, 90, 0.09], swing: ['noise'], shot: ['square', 900, 200, 0.07], bow: ['triangle', 500, 160, 0.14],
  throw: ['noise'], jump: ['sine', 300, 520, 0.1], grab: ['triangle', 520, 1300, 0.28], pick: ['sine', 700, 1400, 0.12],
  power: ['sawtooth', 300, 1200, 0.25], heal: ['sine', 500, 900, 0.3], boom: ['noise'], out: ['sawtooth', 500, 60, 0.5],
  block: ['square', 1400, 900, 0.06], clang: ['square', 700, 300, 0.08], build: ['triangle', 160, 320, 0.2],
  dash: ['noise'], squeeze: ['noise'], mark: ['sine', 1200, 1200, 0.1], stage: ['sawtooth', 110, 220, 0.9],
  start: ['square', 440, 880, 0.4], win: ['triangle', 520, 1040, 1.2], creak: ['sawtooth', 90, 60, 0.6],
  roar: ['sawtooth', 70, 40, 1.4], shield: ['sine', 300, 600, 0.2], ui: ['sine', 660, 880, 0.05],
};
const tracks = ['menu', 'training', 'city', 'silver', 'sky', 'tower', 'eight', 'dragon', 'catacombs', 'white', 'isles'];

const heardWell = (what, h) => {
  assert.ok(h.finite, `${what}: every sample is a number`);
  assert.ok(h.peak > 0.005 && h.rms > 0.0005, `${what}: heard (peak ${h.peak}, rms ${h.rms})`);
  assert.ok(h.peak < 1, `${what}: below clipping (peak ${h.peak})`);
};

describe('the audio engine in the page', { timeout: 600000 }, () => {
  let browser;
  let launcher;
  let game;
  before(async () => {
    browser = await launchChromium({ extraArgs: ['--autoplay-policy=user-gesture-required'] });
    let url;
    if (given) url = /^[a-z]+:/.test(given) ? given : pathToFileURL(resolve(given)).href;
    else url = (launcher = await startLauncher()).url;
    game = await openGame(browser, pageUrl(url), { init: stubs });
    await game.page.evaluate(helpers);
  });
  after(async () => {
    await game?.context.close();
    await browser?.close();
    await launcher?.stop();
  });

  test('nothing is made before the first gesture; a click starts the context and the menu music asked for at boot', async () => {
    const { page } = game;
    const before = await page.evaluate(() => ({ ctx: window.__crv.audio.ctx, track: window.__crv.audio.track }));
    assert.deepEqual(before, { ctx: null, track: 'menu' });
    await page.evaluate(() => document.body.addEventListener('click', () => window.__crv.audio.ensure(), { once: true }));
    await page.mouse.click(5, 5);
    await page.waitForFunction(() => window.__crv.audio.ctx?.state === 'running');
    const after = await page.evaluate(() => {
      const audio = window.__crv.audio;
      return { scheduled: audio.player.timer !== null, live: audio.graph.live };
    });
    assert.equal(after.scheduled, true);
    assert.ok(after.live > 0, 'notes of the menu track are playing');
  });

  test('a hidden page stops its music scheduler and its context; shown again, both run', async () => {
    const { page } = game;
    const turn = (state) => page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await turn('hidden');
    await page.waitForFunction(() => window.__crv.audio.ctx.state === 'suspended');
    assert.equal(await page.evaluate(() => window.__crv.audio.player.timer), null);
    await turn('visible');
    await page.waitForFunction(() => window.__crv.audio.ctx.state === 'running' && window.__crv.audio.player.timer !== null);
    assert.deepEqual(game.errors, []);
  });

  test('every effect renders heard, finite and unclipped, its pitch sweeping the way its row says', async () => {
    const heard = await game.page.evaluate(async (names) => {
      const out = {};
      for (const [name, [wave, from, to, seconds]] of Object.entries(names)) {
        const { buffer } = await window.__engine().render(1.5, (e) => e.play(name), { settings: window.__settings() });
        out[name] = window.__heard(buffer);
        if (wave !== 'noise') {
          const n = Math.floor(seconds * buffer.sampleRate);
          out[name].early = window.__pitch(buffer, 0, Math.floor(n * 0.3));
          out[name].late = window.__pitch(buffer, Math.floor(n * 0.7), n);
        }
      }
      return out;
    }, effects);
    for (const [name, [wave, from, to]] of Object.entries(effects)) {
      heardWell(name, heard[name]);
      if (wave === 'noise' || from === to) continue;
      const { early, late } = heard[name];
      assert.ok(from < to ? late > early * 1.1 : late < early / 1.1, `${name} sweeps ${from} → ${to}: ${early} → ${late}`);
    }
  });

  test('the beds render heard and unclipped: wind, alarm, mech whine and birds', async () => {
    const heard = await game.page.evaluate(async () => {
      const beds = { wind: [2, (e) => e.wind(1)], alarm: [4.3, (e) => e.alarm()], whine: [2.7, (e) => e.whine()],
        birds: [1.2, (e) => e.birds()] };
      const out = {};
      for (const [name, [seconds, start]] of Object.entries(beds)) {
        out[name] = window.__heard((await window.__engine().render(seconds, start, { settings: window.__settings() })).buffer);
      }
      return out;
    });
    for (const [name, h] of Object.entries(heard)) heardWell(name, h);
  });

  // The browser sums a node's inputs in an order of its own, so the same
  // graph renders the same to the rounding of float sums (the filters carry
  // it on), not to the bit; a note drawn differently is a hundred times more.
  test('every track renders heard and unclipped, and the same track twice renders the same samples', async () => {
    const heard = await game.page.evaluate(async (ids) => {
      const once = async (id) => {
        const { buffer } = await window.__engine().render(3, (e) => {
          e.music(id);
          e.advance(3);
        }, { settings: window.__settings(), sampleRate: 22050 });
        return buffer.getChannelData(0);
      };
      const out = {};
      for (const id of ids) {
        const a = await once(id);
        const b = await once(id);
        let apart = 0;
        for (let i = 0; i < a.length; i++) apart = Math.max(apart, Math.abs(a[i] - b[i]));
        out[id] = { ...window.__heard({ getChannelData: () => a, length: a.length }), apart };
      }
      return out;
    }, tracks);
    for (const id of tracks) {
      heardWell(id, heard[id]);
      assert.ok(heard[id].apart < 1e-4, `${id} renders the same twice (${heard[id].apart} apart)`);
    }
    assert.equal(new Set(tracks.map((id) => heard[id].hash)).size, tracks.length, 'each track is its own');
  });

  test('a long fight keeps the number of live nodes flat: each effect lets go of its nodes when it ends', async () => {
    const seen = await game.page.evaluate(async () => {
      const rate = 22050;
      const ctx = new OfflineAudioContext(1, 6 * rate, rate);
      const engine = window.__engine().forContext(ctx, window.__settings());
      const names = ['hit', 'swing', 'shot', 'boom', 'out', 'block', 'throw', 'jump'];
      const live = [];
      for (let k = 1; k < 100; k++) {
        ctx.suspend(k * 0.05).then(() => {
          for (const name of names) engine.play(name, k % 80);
          live.push(engine.graph.live);
          ctx.resume();
        });
      }
      await ctx.startRendering();
      // The sources' ended events come after the render, however late on a
      // slow machine: wait for them (up to 30 s), not for a set time.
      for (let waited = 0; engine.graph.live > 0 && waited < 30000; waited += 50) {
        await new Promise((done) => setTimeout(done, 50));
      }
      return { live, after: engine.graph.live };
    });
    const early = Math.max(...seen.live.slice(10, 30));
    const late = Math.max(...seen.live.slice(-20));
    assert.ok(late <= early + 10, `live nodes grew from ${early} to ${late}`);
    assert.equal(seen.after, 0, 'nothing is left wired once the sounds have ended');
  });

  test('the count-down is spoken quick and high at the master volume, each line cutting off the last', async () => {
    const { page } = game;
    await page.evaluate(() => {
      window.__spoken.length = 0;
      window.__crv.launch({ mode: 'quick', world: 'white', size: 1, diff: 'easy', seed: 77 });
      window.__crv.fast = 8;
    });
    await page.waitForFunction(() => window.__crv.match?.state === 'play');
    const { spoken, started } = await page.evaluate(() => ({ spoken: window.__spoken.slice(),
      started: window.__crv.audio.guard.last.has('start') }));
    const lines = spoken.filter((s) => s !== 'cancel');
    assert.deepEqual(lines.slice(0, 4).map((s) => s.text), ['Play fair.', 'Game!', 'Set!', 'Fight!']);
    for (const s of lines.slice(0, 4)) {
      assert.deepEqual([s.rate, s.pitch, s.volume, s.voice, s.lang],
        [1.28, 1.12, 0.8 * 1.1, 'Microsoft Yan Online (Natural)', 'en-HK']);
    }
    const at = (text) => spoken.findIndex((s) => s.text === text);
    for (const text of ['Game!', 'Set!', 'Fight!']) assert.equal(spoken[at(text) - 1], 'cancel', `${text} is urgent`);
    assert.equal(started, true, 'the match\'s own effects reach the engine');
  });

  test('an urgent line cancels what is queued; with the voice setting off nothing at all is said', async () => {
    const { page } = game;
    const queued = await page.evaluate(() => {
      window.__spoken.length = 0;
      const audio = window.__crv.audio;
      audio.say('The Artifacts call to each other.');
      audio.say('Red win!');
      audio.say('Strike out!', true);
      return window.__spoken.map((s) => s.text ?? s);
    });
    assert.deepEqual(queued, ['The Artifacts call to each other.', 'Red win!', 'cancel', 'Strike out!']);

    await page.evaluate(() => {
      window.__spoken.length = 0;
      window.__crv.save.settings.voice = false;
      window.__crv.audio.say('Game! Set! Fight!');
      window.__crv.launch({ mode: 'quick', world: 'white', size: 1, diff: 'easy', seed: 78 });
      window.__crv.fast = 8;
    });
    await page.waitForFunction(() => window.__crv.match?.state === 'play');
    const spoken = await page.evaluate(() => window.__spoken.filter((s) => s !== 'cancel'));
    assert.deepEqual(spoken, []);
    await page.evaluate(() => {
      window.__crv.save.settings.voice = true;
      window.__crv.toMenu();
    });
    assert.deepEqual(game.errors, []);
  });
});
