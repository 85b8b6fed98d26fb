import { buttonBits } from '../InputFrame.js';

// The nine numbers of a tick's input as both copies must apply them. JSON
// writes -0 as 0 and NaN or infinities as null, so a frame is put into the
// form it will read back as before it is stored here or sent: finite
// numbers, no -0, each field in its range.
const allButtons = Object.values(buttonBits).reduce((a, b) => a | b, 0);
const angleMax = 1e4; // rad: far beyond any real yaw, finite and exact in JSON
const aimMax = 1e6; // m
const lookLimit = Math.PI / 2;

const finite = (v, fallback = 0) => (typeof v === 'number' && Number.isFinite(v) ? v + 0 : fallback);
const within = (v, lo, hi) => Math.min(hi, Math.max(lo, finite(v))) + 0;

export const emptyFrame = () => [0, 0, 0, 0, 0, 0, 0, 0, -1];

// Writes the normal form of `frame` into `out` (a new array by default).
export function normaliseFrame(frame, out = new Array(9)) {
  const f = Array.isArray(frame) ? frame : [];
  out[0] = Math.round(within(f[0], -1, 1)) + 0;
  out[1] = Math.round(within(f[1], -1, 1)) + 0;
  out[2] = within(f[2], -angleMax, angleMax);
  out[3] = within(f[3], -lookLimit, lookLimit);
  out[4] = within(f[4], -aimMax, aimMax);
  out[5] = within(f[5], -aimMax, aimMax);
  out[6] = within(f[6], -aimMax, aimMax);
  out[7] = (Math.trunc(finite(f[7])) & allButtons) >>> 0;
  const slot = Math.trunc(finite(f[8], -1));
  out[8] = slot >= 0 && slot <= 2 ? slot : -1;
  return out;
}

// An input message from the other copy, checked: null unless it carries a
// whole tick number in [from, from + window] and nine finite numbers.
export function readInputMessage(msg, from, window) {
  const n = msg?.n;
  const d = msg?.d;
  if (!Number.isInteger(n) || n < from || n > from + window) return null;
  if (!Array.isArray(d) || d.length !== 9 || !d.every((v) => typeof v === 'number' && Number.isFinite(v))) return null;
  return { n, d: normaliseFrame(d) };
}

// A checksum message, checked: a tick that is a multiple of 120 in the
// window and a signed 32-bit integer.
export function readSumMessage(msg, from, window, every) {
  const n = msg?.n;
  const v = msg?.v;
  if (!Number.isInteger(n) || n % every !== 0 || n < from || n > from + window) return null;
  if (!Number.isInteger(v) || v !== (v | 0)) return null;
  return { n, v };
}
