// The built launcher with hosting started: its relay scans ten ports from
// a free range instead of the player's own, and is reached on 127.0.0.1.
import { startLauncher } from '../../browser/support/launcher.js';
import { freePortRange } from './freePortRange.js';

export async function hostRelay() {
  const firstPort = await freePortRange(10);
  const launcher = await startLauncher({ env: { CORVANTIS_RELAY_PORT: String(firstPort) } });
  const answer = await fetch(new URL('api/host/start', launcher.url));
  const text = await answer.text();
  if (answer.status !== 200) {
    await launcher.stop();
    throw new Error(`hosting did not start: ${answer.status} ${text}`);
  }
  const { port } = JSON.parse(text);
  return { launcher, firstPort, port, url: `ws://127.0.0.1:${port}/ws`, stop: () => launcher.stop() };
}
