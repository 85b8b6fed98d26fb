// Starts Debian's Firefox ESR (or CORVANTIS_FIREFOX) headless through
// puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

const names = ['firefox-esr', 'firefox'];

export function findFirefox() {
  if (process.env.CORVANTIS_FIREFOX) return process.env.CORVANTIS_FIREFOX;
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
  throw new Error(`no Firefox on PATH (looked for ${names.join(', ')}); set CORVANTIS_FIREFOX`);
}

export const launchFirefox = () => puppeteer.launch({ browser: 'firefox', executablePath: findFirefox(), headless: true });
