import { Color } from 'three';

// Effect colours arrive as "#rrggbb" text from the tables or as 24-bit
// numbers from the team records; the scene wants linear red, green and
// blue. Each distinct colour is converted once and kept in a flat table, so
// a fight's thousands of puffs convert nothing and make no numbers on the
// heap: a caller gets the colour's slot and reads its three values.
// Anything that is not a colour is drawn white.

const white = 0xffffff;
const slots = 256;
const scratch = slots - 1; // past the table's size: converted every time, never kept
export const colourTable = new Float32Array(3 * slots);
const known = new Map();
const _c = new Color();

function parse(text) {
  if (text.length !== 7 || text.charCodeAt(0) !== 35) return white; // '#'
  let n = 0;
  for (let i = 1; i < 7; i++) {
    const c = text.charCodeAt(i) | 32; // lower case
    const d = c >= 48 && c <= 57 ? c - 48 : c >= 97 && c <= 102 ? c - 87 : -1;
    if (d < 0) return white;
    n = n * 16 + d;
  }
  return n;
}

// The 24-bit value of an effect colour.
export function effectHex(colour) {
  if (typeof colour === 'number') return Number.isInteger(colour) && colour >= 0 && colour <= white ? colour : white;
  return typeof colour === 'string' ? parse(colour) : white;
}

// Where the colour's linear r, g, b stand in `colourTable` (slot × 3).
export function colourSlot(colour) {
  let slot = known.get(colour);
  if (slot !== undefined) return slot;
  slot = known.size < scratch ? known.size : scratch;
  if (slot < scratch) known.set(colour, slot);
  _c.setHex(effectHex(colour));
  colourTable[3 * slot] = _c.r;
  colourTable[3 * slot + 1] = _c.g;
  colourTable[3 * slot + 2] = _c.b;
  return slot;
}
