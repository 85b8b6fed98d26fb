// Renders both committed models in headless Chromium with three's
// GLTFLoader and AnimationMixer, writes contact sheets of every clip to
// build/characters/, and checks bone names, clip names and heights.
// usage: node tools/characters/validate.mjs
import http from 'node:http';
import { readFileSync, writeFileSync, mkdirSync, existsSync, statSync } from 'node:fs';
import { join, normalize } from 'node:path';
import { launchChromium } from '../../tests/browser/support/chromium.js';
import { validatePage } from './validatePage.js';
import { BONE_NAMES, BONE_PREFIX } from './skeleton.js';
import { JUMP_NAME } from './clipTable.js';

const ROOT = new URL('../../', import.meta.url).pathname;
const OUT = join(ROOT, 'build/characters');
const THREE_DIR = join(ROOT, 'node_modules/three');
const MODELS = join(ROOT, 'page/actors/models');
const HEIGHT = { man: 1.86, woman: 1.72 }; // metres the runtime scales to
const CLIPS = ['Idle', 'Walk', 'Run', 'Swim', 'Fly', JUMP_NAME];
mkdirSync(OUT, { recursive: true });

const types = { '.js': 'text/javascript', '.glb': 'model/gltf-binary' };
const serveFile = (res, base, rel) => {
  const p = normalize(join(base, rel));
  if (!p.startsWith(base) || !existsSync(p) || statSync(p).isDirectory()) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'content-type': types[p.slice(p.lastIndexOf('.'))] || 'application/octet-stream' });
  res.end(readFileSync(p));
};
const server = http.createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (path === '/favicon.ico') { res.writeHead(204); res.end(); return; }
  if (path === '/') { res.writeHead(200, { 'content-type': 'text/html' }); res.end(validatePage); return; }
  if (path.startsWith('/three/')) return serveFile(res, THREE_DIR, path.slice(7));
  if (path.startsWith('/models/')) return serveFile(res, MODELS, path.slice(8));
  res.writeHead(404); res.end();
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));

const browser = await launchChromium();
const problems = [];
try {
  const page = await browser.newPage({ viewport: { width: 1800, height: 1000 } });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.ready === true, null, { timeout: 60000 });

  const info = {};
  for (const m of ['man', 'woman']) {
    info[m] = await page.evaluate(([m, h]) => window.loadModel(m, `/models/${m}.glb`, h), [m, HEIGHT[m]]);
    const { bones, clips, meshes, height } = info[m];
    for (const b of BONE_NAMES) if (!bones.includes(BONE_PREFIX + b)) problems.push(`${m}: no bone ${BONE_PREFIX + b}`);
    for (const c of CLIPS) if (!clips.some((x) => x.name === c)) problems.push(`${m}: no clip "${c}"`);
    if (!(height > 1.5 && height < 2.0)) problems.push(`${m}: height ${height.toFixed(3)} m out of 1.5 … 2.0`);
    if (!meshes.some((n) => /eye/i.test(n))) problems.push(`${m}: no eye mesh`);
    console.log(m, JSON.stringify({ height: +height.toFixed(3), k: +info[m].k.toFixed(4), meshes, clips: clips.map((c) => `${c.name} ${c.duration.toFixed(2)} s`) }));
  }

  const sheet = async (name, cells, cols, rows) => {
    const url = await page.evaluate(([c, a, b]) => window.renderGrid(c, a, b), [cells, cols, rows]);
    const file = join(OUT, name + '.png');
    writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
    console.log(file);
  };
  const dur = (m, c) => info[m].clips.find((x) => x.name === c).duration;
  const frames = (m, c, n) => Array.from({ length: n }, (_, i) => +((i * dur(m, c)) / n).toFixed(3));
  for (const m of ['man', 'woman']) {
    const h = HEIGHT[m], tg = [0, h * 0.5, 0], d = h * 2.45;
    const cell = (clip, t, view, extra = {}) => ({ model: m, clip, t, view, target: tg, dist: d, ...extra });
    await sheet(`${m}_rest_idle`, [
      cell(null, 0, 'front'), cell(null, 0, 'side'), cell(null, 0, 'back'),
      cell('Idle', 0, 'front', { dye: true }), cell('Idle', 1, 'three', { dye: true }), cell('Idle', 2, 'back', { dye: true }),
    ], 3, 2);
    const face = [0, h * 0.935, 0];
    await sheet(`${m}_face_hands`, [
      cell('Idle', 0, 'front', { target: face, dist: 0.8 }), cell('Idle', 0, 'three', { target: face, dist: 0.8 }), cell('Idle', 0, 'side', { target: face, dist: 0.8 }),
      cell(null, 0, 'side', { target: [h * 0.3, h * 0.5, 0.02], dist: 0.75 }), cell(null, 0, 'front', { target: [h * 0.3, h * 0.5, 0.02], dist: 0.75 }), cell('Run', 0.1, 'three', { target: [0, h * 0.7, 0], dist: 1.6 }),
    ], 3, 2);
    for (const clip of ['Walk', 'Run']) {
      const ts = frames(m, clip, 6);
      await sheet(`${m}_${clip.toLowerCase()}`, [...ts.map((t) => cell(clip, t, 'front')), ...ts.map((t) => cell(clip, t, 'side'))], 6, 2);
    }
    await sheet(`${m}_jump`, [0, 0.3, 0.483, 0.62, 0.75, 1.1, 1.25].map((t) => cell(JUMP_NAME, t, 'side')), 7, 1);
    const swimT = frames(m, 'Swim', 8);
    await sheet(`${m}_swim_side`, swimT.map((t) => cell('Swim', t, 'side', { target: [0, h * 0.45, 0], dist: d * 1.1 })), 4, 2);
    await sheet(`${m}_swim_front`, swimT.map((t) => cell('Swim', t, 'front', { target: [0, h * 0.45, 0.3], dist: d * 0.9 })), 4, 2);
    await sheet(`${m}_fly`, frames(m, 'Fly', 4).map((t) => cell('Fly', t, 'three', { target: [0, h * 0.55, -0.1], dist: d * 1.35 })), 4, 1);
    await sheet(`${m}_joints`, [
      cell(JUMP_NAME, 0.75, 'front', { target: [0, h * 0.75, 0], dist: 1.6 }), cell(JUMP_NAME, 0.75, 'back', { target: [0, h * 0.75, 0], dist: 1.6 }),
      cell('Run', 0.12, 'side', { target: [0, h * 0.62, 0], dist: 1.5 }), cell('Swim', 0.45, 'three', { target: [0, h * 0.5, 0.3], dist: 1.8 }),
      cell('Walk', 0.3, 'three', { target: [0, h * 0.3, 0], dist: 1.6 }), cell('Idle', 0, 'back', { target: [0, h * 0.55, 0], dist: 1.6, dye: true }),
    ], 3, 2);
  }
} finally {
  await browser.close();
  server.close();
}
if (problems.length) { console.error(problems.join('\n')); process.exit(1); }
console.log('characters valid');
