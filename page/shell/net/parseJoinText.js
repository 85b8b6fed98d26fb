import { relayFirstPort } from './roomCode.js';

const codeForm = /^([0-9a-z]{1,7})(?:-(\d{2,5}))?$/i;
const withPort = /:\d+$/;

// What the joiner typed → "host:port", or null. Up to seven letters and
// digits (optionally "-port") are a room code; anything longer or dotted is
// an address, given the relay's first port when it names none.
export function parseJoinText(text) {
  let rest = String(text ?? '').trim().replace(/^wss?:\/\//i, '');
  const slash = rest.indexOf('/');
  if (slash >= 0) rest = rest.slice(0, slash);
  if (!rest) return null;
  const code = codeForm.exec(rest);
  if (code && rest.toLowerCase() !== 'localhost') {
    const n = parseInt(code[1], 36);
    if (!(n >= 0 && n <= 4294967295)) return null;
    const ip = [n >>> 24, (n >>> 16) & 255, (n >>> 8) & 255, n & 255].join('.');
    return `${ip}:${code[2] ?? relayFirstPort}`;
  }
  return withPort.test(rest) ? rest : `${rest}:${relayFirstPort}`;
}
