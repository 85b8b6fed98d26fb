import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

// The first of `names` that is an executable on PATH, or the path the
// environment variable `override` names; what to install when none is.
export function findOnPath(names, override) {
  if (process.env[override]) return process.env[override];
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const candidate = join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} on PATH; set ${override}`);
}
