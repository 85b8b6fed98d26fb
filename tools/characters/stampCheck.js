// Why the committed models are stale, or null when they are current: a
// model file is missing, the stamp is missing or unreadable, or its hash is
// not the generator's.
import { readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';

export function stampCheck(dir, kinds, hash) {
  const missing = kinds.find((k) => !existsSync(join(dir, k + '.glb')));
  if (missing) return `${missing}.glb is missing`;
  let stamp;
  try { stamp = JSON.parse(readFileSync(join(dir, 'stamp.json'), 'utf8')); } catch { return 'no readable stamp.json'; }
  return stamp.hash === hash ? null : 'the generator changed';
}
