// Pictures of the game's sound, to look at: a few effects and one bar of
// three tracks, rendered offline by the page's own audio engine and drawn
// as a waveform over a spectrogram (log frequency, 30 Hz to 10 kHz). A sweep
// shows as a rising or falling line; a click as a thin vertical streak
// through every frequency.
// Usage: node tools/screens/audio.mjs [page]   (a built page's path or URL;
// CORVANTIS_PAGE does the same; without either, the built launcher's page)
// Writes build/screens/audio-*.png.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../../tests/browser/support/chromium.js';
import { startLauncher } from '../../tests/browser/support/launcher.js';
import { openGame } from '../../tests/browser/support/pages.js';

const given = process.argv[2] ?? process.env.CORVANTIS_PAGE;
const effects = ['hit', 'shot', 'jump', 'grab', 'power', 'out', 'swing', 'boom', 'dash', 'stage', 'win'];
// Seconds: one bar each (16 half beats at 76 and 92 bpm, 4 beats at 76)
// after the first step's 0.1 s, and a little of what rings on.
const tracks = { menu: 6.6, white: 5.6, isles: 3.6 };
mkdirSync('build/screens', { recursive: true });

// In the page: renders, then draws one picture and returns it as a PNG data URL.
async function picture({ kind, name, seconds }) {
  const Engine = window.__crv.audio.constructor;
  const settings = { ...window.__crv.save.settings, master: 0.8, music: 0.5, sfx: 0.9 };
  const rate = 44100;
  const { buffer } = await Engine.render(seconds, (e) => {
    if (kind === 'effect') e.play(name);
    else {
      e.music(name);
      e.advance(seconds);
    }
  }, { settings, sampleRate: rate });
  const data = buffer.getChannelData(0);

  const W = 1000;
  const waveH = 140;
  const specH = 300;
  const left = 56;
  const top = 34;
  const canvas = document.createElement('canvas');
  canvas.width = W + left + 16;
  canvas.height = top + waveH + specH + 40;
  const g = canvas.getContext('2d');
  g.fillStyle = '#0b0f17';
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.font = '14px sans-serif';
  g.fillStyle = '#e8ecf2';
  let peak = 0;
  for (const v of data) peak = Math.max(peak, Math.abs(v));
  g.fillText(`${kind} "${name}" · ${seconds} s · peak ${peak.toFixed(3)}`, left, 22);

  // Waveform, scaled to its own peak: min and max per column.
  g.strokeStyle = '#5fd3ff';
  const mid = top + waveH / 2;
  const per = data.length / W;
  for (let x = 0; x < W; x++) {
    let lo = 0;
    let hi = 0;
    for (let i = Math.floor(x * per); i < Math.floor((x + 1) * per); i++) {
      lo = Math.min(lo, data[i]);
      hi = Math.max(hi, data[i]);
    }
    const k = waveH / 2 / Math.max(peak, 1e-6);
    g.beginPath();
    g.moveTo(left + x + 0.5, mid - hi * k);
    g.lineTo(left + x + 0.5, mid - lo * k + 1);
    g.stroke();
  }

  // Spectrogram: a Hann-windowed transform per column, in dB over 80 dB.
  const N = kind === 'effect' ? 1024 : 4096;
  const bits = Math.log2(N);
  const re = new Float64Array(N);
  const im = new Float64Array(N);
  const fft = () => {
    for (let i = 1, j = 0; i < N; i++) {
      let bit = N >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) {
        [re[i], re[j]] = [re[j], re[i]];
        [im[i], im[j]] = [im[j], im[i]];
      }
    }
    for (let s = 1; s <= bits; s++) {
      const m = 1 << s;
      const w = (-2 * Math.PI) / m;
      for (let k = 0; k < N; k += m) {
        for (let j = 0; j < m / 2; j++) {
          const c = Math.cos(w * j);
          const d = Math.sin(w * j);
          const a = k + j;
          const b = a + m / 2;
          const tr = c * re[b] - d * im[b];
          const ti = c * im[b] + d * re[b];
          re[b] = re[a] - tr;
          im[b] = im[a] - ti;
          re[a] += tr;
          im[a] += ti;
        }
      }
    }
  };
  const fLo = 30;
  const fHi = 10000;
  const y0 = top + waveH + 10;
  const image = g.createImageData(W, specH);
  const colour = (t) => [255 * Math.min(1, t * 2.2), 255 * Math.max(0, t * 1.6 - 0.5), 255 * (t < 0.5 ? t * 1.4 : 1.4 - t * 1.2)];
  for (let x = 0; x < W; x++) {
    const centre = Math.floor((x + 0.5) * per);
    for (let i = 0; i < N; i++) {
      const at = centre - N / 2 + i;
      const v = at >= 0 && at < data.length ? data[at] : 0;
      re[i] = v * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / (N - 1)));
      im[i] = 0;
    }
    fft();
    for (let y = 0; y < specH; y++) {
      const f = fLo * (fHi / fLo) ** (1 - y / (specH - 1));
      const bin = Math.min(N / 2 - 1, Math.round((f / rate) * N));
      const mag = Math.hypot(re[bin], im[bin]) / (N / 4);
      const t = Math.max(0, Math.min(1, (20 * Math.log10(mag + 1e-12) + 90) / 80));
      const [r, gg, b] = colour(t);
      const o = (y * W + x) * 4;
      image.data[o] = r;
      image.data[o + 1] = gg;
      image.data[o + 2] = b;
      image.data[o + 3] = 255;
    }
  }
  g.putImageData(image, left, y0);

  // Axes: frequencies on the left, seconds below.
  g.fillStyle = '#8d97a8';
  g.font = '11px sans-serif';
  for (const f of [50, 100, 200, 500, 1000, 2000, 5000, 10000]) {
    const y = y0 + (1 - Math.log(f / fLo) / Math.log(fHi / fLo)) * (specH - 1);
    g.fillText(f >= 1000 ? `${f / 1000}k` : String(f), 8, y + 4);
    g.fillRect(left - 6, y, 4, 1);
  }
  const step = seconds > 3 ? 0.5 : seconds > 1 ? 0.25 : 0.05;
  for (let t = 0; t <= seconds + 1e-9; t += step) {
    const x = left + (t / seconds) * W;
    g.fillRect(x, y0 + specH + 2, 1, 5);
    g.fillText(t.toFixed(2), x - 10, y0 + specH + 20);
  }
  return canvas.toDataURL('image/png');
}

let launcher = null;
const browser = await launchChromium();
try {
  let url;
  if (given) url = /^[a-z]+:/.test(given) ? given : pathToFileURL(resolve(given)).href;
  else url = (launcher = await startLauncher()).url;
  const { page, context, errors } = await openGame(browser, `${url}${url.includes('?') ? '&' : '?'}test`, { quality: 'low' });
  const jobs = [
    ...effects.map((name) => ({ kind: 'effect', name, seconds: name === 'win' || name === 'stage' ? 1.4 : 0.6 })),
    ...Object.entries(tracks).map(([name, seconds]) => ({ kind: 'track', name, seconds })),
  ];
  for (const job of jobs) {
    const png = await page.evaluate(picture, job);
    const path = `build/screens/audio-${job.kind}-${job.name}.png`;
    writeFileSync(path, Buffer.from(png.split(',')[1], 'base64'));
    console.log(path);
  }
  if (errors.length > 0) console.log('page errors:', errors);
  await context.close();
} finally {
  await browser.close();
  await launcher?.stop();
}
