import { hexToHsl } from './hexToHsl.js';

const ha = { h: 0, s: 0, l: 0 };
const hb = { h: 0, s: 0, l: 0 };

// Whether two "#rrggbb" colours are too alike to tell two teams apart: two
// saturated colours of near hue and similar lightness, or two greys of
// similar lightness (whose hues mean nothing to the eye).
export function coloursClash(a, b) {
  hexToHsl(a, ha);
  hexToHsl(b, hb);
  const dl = Math.abs(ha.l - hb.l);
  if (dl >= 0.25) return false;
  const d = Math.abs(ha.h - hb.h);
  const dh = Math.min(d, 1 - d);
  return (dh < 0.07 && ha.s > 0.25 && hb.s > 0.25) || (ha.s < 0.25 && hb.s < 0.25);
}
