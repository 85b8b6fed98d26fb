// Regenerates the character models only when the generator's sources no
// longer match the hash in the committed stamp, so builds do not pay for
// generation every time.
// usage: node tools/characters/ensure.mjs
import { sourceHash } from './sourceHash.js';
import { stampCheck } from './stampCheck.js';
import { generate, MODEL_DIR, KINDS } from './generate.mjs';

const stale = stampCheck(MODEL_DIR, KINDS, sourceHash());
if (stale) {
  console.log(`characters: ${stale}, regenerating`);
  await generate();
}
