// Starts Debian's Firefox ESR (or CORVANTIS_FIREFOX) headless through
// puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { findOnPath } from '../browser/support/findOnPath.js';

const names = ['firefox-esr', 'firefox'];

export const findFirefox = () => findOnPath(names, 'CORVANTIS_FIREFOX');

export const launchFirefox = () => puppeteer.launch({ browser: 'firefox', executablePath: findFirefox(), headless: true });
