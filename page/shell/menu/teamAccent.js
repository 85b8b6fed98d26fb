import { hexColour } from '../../base/hexColour.js';
import { safeColour } from '../../present/dom.js';

// Relative luminance of a #rrggbb colour, 0 (black) to 1 (white).
export function luminance(colour) {
  const n = hexColour(safeColour(colour));
  const lin = (v) => {
    const c = v / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lin((n >> 16) & 255) + 0.7152 * lin((n >> 8) & 255) + 0.0722 * lin(n & 255);
}

// Contrast ratio of two colours, 1 (the same) to 21 (black on white).
export function contrast(a, b) {
  const la = luminance(a);
  const lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// Text on a button filled with the team colour: dark on the light colours
// (lime, marble, ice), white on the rest.
export const inkOn = (colour) => (luminance(colour) > 0.4 ? '#0a0d13' : '#ffffff');

// The colour of marks on the dark menu (the active tab's bar, a chosen
// tile's outline): the team's main colour, or its second where the main
// one is too dark to see on the backdrop.
export const markOf = (team) => safeColour(luminance(team.c1) < 0.03 ? team.c2 : team.c1);
