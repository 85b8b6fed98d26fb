import { hexColour } from '../../base/hexColour.js';

// "#rrggbb" → hue, saturation and lightness, each in 0..1 (hue 1 is red
// again). Writes into `out` when given so that repeated tests allocate
// nothing.
export function hexToHsl(colour, out = { h: 0, s: 0, l: 0 }) {
  const n = hexColour(colour);
  const r = ((n >> 16) & 255) / 255;
  const g = ((n >> 8) & 255) / 255;
  const b = (n & 255) / 255;
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const chroma = max - min;
  const l = (max + min) / 2;
  let h = 0;
  let s = 0;
  // Grey has no hue, and its saturation would be 0 / 0 at black and white.
  if (chroma > 0) {
    s = chroma / (1 - Math.abs(2 * l - 1));
    if (max === r) h = (g - b) / chroma + (g < b ? 6 : 0);
    else if (max === g) h = (b - r) / chroma + 2;
    else h = (r - g) / chroma + 4;
    h /= 6;
  }
  out.h = h;
  out.s = s;
  out.l = l;
  return out;
}
