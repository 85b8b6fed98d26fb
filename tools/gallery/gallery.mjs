// Draws every avatar, weapon, pose, cosmetic, mount and machine on a lit
// stage and writes the sheets as PNG files, to look at as a player would.
// Usage: node tools/gallery/gallery.mjs [sheet-name-part ...]
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from '../../tests/browser/support/chromium.js';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '..', '..', 'build', 'screens', 'gallery');
const only = process.argv.slice(2);

const bundle = await build({
  entryPoints: [join(here, 'galleryPage.js')],
  loader: { '.glb': 'base64' },
  bundle: true,
  format: 'iife',
  target: ['es2022'],
  write: false,
  logLevel: 'warning',
});
const script = bundle.outputFiles[0].text.replaceAll('</script', '<\\/script');
const html = `<!doctype html><meta charset="utf-8"><title>gallery</title>
<style>body{margin:0;background:#111}#sheet{position:relative;display:inline-block}
#view{display:block}#labels{position:absolute;inset:0;font:12px sans-serif;color:#fff;text-shadow:0 0 3px #000}</style>
<div id="sheet"><canvas id="view"></canvas><div id="labels"></div></div>
<script>${script}</script>`;

const temp = mkdtempSync(join(tmpdir(), 'corvantis-gallery-'));
const file = join(temp, 'gallery.html');
writeFileSync(file, html);
mkdirSync(out, { recursive: true });

const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1800, height: 1400 } });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'warning' || m.type() === 'error') errors.push(m.text());
  });
  await page.goto(pathToFileURL(file).href);
  const loaded = await page.evaluate(() => window.gallery.ready);
  console.log('models', loaded);
  const names = await page.evaluate(() => window.gallery.names);
  for (const name of names) {
    if (only.length && !only.some((part) => name.includes(part))) continue;
    const t0 = Date.now();
    await page.evaluate((n) => window.gallery.draw(n), name);
    await page.locator('#sheet').screenshot({ path: join(out, `${name}.png`) });
    console.log(`${name}.png ${Date.now() - t0} ms`);
  }
  if (errors.length) console.log('page errors:\n' + errors.join('\n'));
} finally {
  await browser.close();
  rmSync(temp, { recursive: true, force: true });
}
