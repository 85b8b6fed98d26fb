// Bundles the page into one self-contained HTML document: stylesheet, markup
// and script inline, so the launcher can serve it as a single embedded file
// and a player can also open it straight from disk.
import { build } from 'esbuild';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const out = process.argv[2] ?? join(here, '..', 'build', 'page', 'corvantis.html');

// Both scripts: one minified self-running file each, kept in memory.
const bundleScript = (entry, more = {}) => build({
  entryPoints: [join(here, ...entry)],
  bundle: true,
  format: 'iife',
  target: ['es2022'],
  minify: true,
  legalComments: 'none',
  write: false,
  logLevel: 'warning',
  ...more,
});

// The meshing worker first: the page starts it from a Blob of this text,
// so it needs no file of its own.
const worker = await bundleScript(['worlds', 'meshWorker.js']);
const bundle = await bundleScript(['shell', 'main.js'], {
  define: { __MESH_WORKER__: JSON.stringify(worker.outputFiles[0].text) },
  // The character models travel inside the page as base64 text.
  loader: { '.glb': 'base64' },
});
const css = await build({
  entryPoints: [join(here, 'shell', 'style.css')],
  bundle: true,
  minify: true,
  write: false,
  logLevel: 'warning',
});

// A "</script" inside the bundle (a string literal, say) would end the
// element early; split it so the HTML parser never sees one.
const script = bundle.outputFiles[0].text.replaceAll('</script', '<\\/script');
const style = css.outputFiles[0].text.replaceAll('</style', '<\\/style');
const template = await readFile(join(here, 'index.html'), 'utf8');
// Functions as replacements, so "$&" and friends in the bundle stay literal.
const html = template.replace('/*STYLE*/', () => style).replace('/*SCRIPT*/', () => script);

await mkdir(dirname(out), { recursive: true });
await writeFile(out, html);
console.log(`page: ${out} (${html.length} bytes)`);
