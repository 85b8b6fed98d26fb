import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { layerOf, layers } from './layers.js';

// Imports between the page's folders run one way, from the top of the list
// down: a module may use its own layer and the ones below it, never one above.
const page = dirname(fileURLToPath(import.meta.url));
const importPattern = /(?:import|export)\s[^'"]*?from\s*['"](\.{1,2}\/[^'"]+)['"]|import\s*\(\s*['"](\.{1,2}\/[^'"]+)['"]|import\s+['"](\.{1,2}\/[^'"]+)['"]/g;

function modulesBelow(folder) {
  const found = [];
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) found.push(...modulesBelow(path));
    else if (entry.name.endsWith('.js') && !entry.name.endsWith('.test.js')) found.push(path);
  }
  return found;
}

// Every import below `root` that climbs: "from → to" with both files.
function upwardImports(root) {
  const climbs = [];
  for (const file of modulesBelow(root)) {
    const from = layerOf(relative(root, file));
    if (!from) continue;
    for (const m of readFileSync(file, 'utf8').matchAll(importPattern)) {
      const target = relative(root, resolve(dirname(file), m[1] ?? m[2] ?? m[3]));
      const to = layerOf(target);
      if (to && layers.indexOf(to) > layers.indexOf(from)) climbs.push(`${relative(root, file)} (${from}) → ${target} (${to})`);
    }
  }
  return climbs;
}

test('every page folder belongs to a layer', () => {
  const folders = readdirSync(page, { withFileTypes: true }).filter((e) => e.isDirectory()).map((e) => e.name);
  for (const folder of folders) assert.ok(layerOf(`${folder}/x.js`), `${folder}/ has no layer`);
});

test('no module imports from a layer above its own', () => {
  assert.deepEqual(upwardImports(page), []);
});

test('a climbing import is found in each import form, a downward one is not', () => {
  const root = mkdtempSync(join(tmpdir(), 'layers-'));
  try {
    const files = {
      'base/a.js': "import { b } from '../match/b.js';\n",
      'physics/c.js': "export { d } from '../worlds/d.js';\nimport { a } from '../base/a.js';\n",
      'actors/e.js': "const f = await import('../shell/f.js');\nimport '../match/tables/t.js';\n",
      'match/tables/t.js': "import { m } from '../Match.js';\n",
      'match/g.js': "import { t } from './tables/t.js';\nimport { e } from '../actors/e.js';\n",
    };
    for (const [name, text] of Object.entries(files)) {
      mkdirSync(dirname(join(root, name)), { recursive: true });
      writeFileSync(join(root, name), text);
    }
    assert.deepEqual(upwardImports(root).sort(), [
      'actors/e.js (actors) → shell/f.js (shell)',
      'base/a.js (base) → match/b.js (match)',
      'match/tables/t.js (content) → match/Match.js (match)',
      'physics/c.js (physics) → worlds/d.js (worlds)',
    ]);
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});
