// SHA-256 over the generator's own sources (every .js and .mjs in this
// folder but the tests and the validator, which do not shape the output),
// in name order, so the committed models can be checked against the code.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

export const GENERATOR_DIR = new URL('.', import.meta.url).pathname;
const OUTSIDE = new Set(['ensure.mjs', 'stampCheck.js', 'validate.mjs', 'validatePage.js']);

export function generatorSources(dir = GENERATOR_DIR) {
  return readdirSync(dir)
    .filter((f) => /\.(m?js)$/.test(f) && !f.endsWith('.test.js') && !OUTSIDE.has(f))
    .sort();
}

export function sourceHash(dir = GENERATOR_DIR) {
  const h = createHash('sha256');
  for (const f of generatorSources(dir)) {
    // the name goes in too, so renaming a file is a change
    h.update(f + '\0');
    h.update(readFileSync(join(dir, f)));
    h.update('\0');
  }
  return h.digest('hex');
}
