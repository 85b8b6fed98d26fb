// Runs the built launcher as a player would, with a $BROWSER that only
// writes down the address, and a private config folder.
import { spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export const launcherPath = process.env.CORVANTIS_LAUNCHER ??
  resolve(new URL('.', import.meta.url).pathname, '../../../build/wrapper/corvantis');

// `home` keeps the config folder (and so save.json) across launcher runs;
// the caller then removes it.
export async function startLauncher({ env = {}, home: keep } = {}) {
  const home = keep ?? mkdtempSync(join(tmpdir(), 'corvantis-browser-'));
  rmSync(join(home, 'urls'), { force: true });
  const urls = join(home, 'urls');
  const browser = join(home, 'browser.sh');
  writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${urls}'\n`);
  chmodSync(browser, 0o755);
  const child = spawn(launcherPath, [], {
    env: { ...process.env, CORVANTIS_PORT: '0', BROWSER: browser, XDG_CONFIG_HOME: join(home, 'config'),
      DISPLAY: '', WAYLAND_DISPLAY: '', ...env },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  const exited = new Promise((done) => child.on('exit', (code, signal) => done({ code, signal })));

  let url = '';
  for (let waited = 0; !url && waited < 10000; waited += 20) {
    if (existsSync(urls)) url = readFileSync(urls, 'utf8').trim();
    if (!url) await sleep(20);
  }
  if (!url) {
    child.kill('SIGKILL');
    throw new Error('the launcher never opened a browser');
  }
  return {
    url,
    home,
    pid: child.pid,
    exited,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) {
        await fetch(new URL('api/quit', url)).catch(() => {});
        const timeout = sleep(5000).then(() => child.kill('SIGKILL'));
        await Promise.race([exited, timeout]);
      }
      if (!keep) rmSync(home, { recursive: true, force: true });
    },
  };
}
