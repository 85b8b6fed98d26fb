// Starts the Chromium found on PATH (or in CORVANTIS_CHROMIUM) headless,
// with WebGL on SwiftShader so scenes render on machines without a GPU.
import { chromium } from 'playwright-core';
import { findOnPath } from './findOnPath.js';

const names = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable'];

export const findChromium = () => findOnPath(names, 'CORVANTIS_CHROMIUM');

export async function launchChromium({ extraArgs = [] } = {}) {
  const args = [
    ...extraArgs,
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args, chromiumSandbox: false });
}
