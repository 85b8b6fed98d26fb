// The runtime's tests on a linear base colour: how skin-like it is and how
// near white (both 0 … 1). The runtime leaves skin and, mostly, near-white
// undyed; the generator and its tests use these to check the palette.
const smoothstep = (a, b, x) => { const t = Math.min(1, Math.max(0, (x - a) / (b - a))); return t * t * (3 - 2 * t); };
const luma = ([r, g, b]) => 0.3 * r + 0.55 * g + 0.15 * b;

export const dyeTest = Object.freeze({
  luma,
  skin: ([r, g, b]) => smoothstep(0.035, 0.11, r - b) * smoothstep(0, 0.03, r - g) * smoothstep(0.05, 0.14, luma([r, g, b])),
  pale: (c) => smoothstep(0.45, 0.75, luma(c)),
});
