import { DataTexture, LinearFilter, RGBAFormat, RepeatWrapping, SRGBColorSpace } from 'three';
import { hexColour } from '../../base/hexColour.js';

// The surfaces of the special marbles and the soft glow behind them, made
// from numbers rather than a canvas, so they need no page. Drawing only.

const W = 64;
const H = 32;
const TAU = 2 * Math.PI;

const channels = (text) => {
  const n = hexColour(text);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
};

// A smooth pattern in -1..1 that wraps around the sphere (periodic in u).
const swirl = (u, v, k) =>
  0.5 * Math.sin(TAU * 3 * u + 5 * v + k) + 0.3 * Math.sin(TAU * 5 * u - 7 * v + 1.3 * k) + 0.2 * Math.sin(TAU * 2 * u + 11 * v + 2);

// A value in 0..1 per cell, the same every time.
const grain = (x, y) => {
  const s = Math.sin(x * 127.1 + y * 311.7) * 43758.5453;
  return s - Math.floor(s);
};

// How much of the second colour shows at (u, v), per look.
const mixOf = {
  marbled: (u, v) => Math.max(0, 1 - 6 * Math.abs(Math.sin(TAU * 2 * u + 4 * swirl(u, v, 0)))),
  fur: (u, v, x, y) => 0.6 * grain(x, y >> 1),
  frost: (u, v, x, y) => (grain(x, y) > 0.82 ? 1 : 0.25 + 0.25 * swirl(u, v, 2)),
  clouds: (u, v) => Math.min(1, Math.max(0, 1.6 * swirl(u, v * 1.5, 4) + 0.3)),
};

const secondOf = { marbled: '#f0e6e6', fur: '#9fd0ff', frost: '#ffffff', clouds: '#ffffff' };

// The texture of a `look`, or null for a look that has none.
export function lookTexture(look, colour) {
  const mix = mixOf[look];
  if (!mix) return null;
  const a = channels(colour);
  const b = channels(secondOf[look]);
  const data = new Uint8Array(W * H * 4);
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const t = Math.min(1, Math.max(0, mix(x / W, y / H, x, y)));
      const i = 4 * (y * W + x);
      for (let k = 0; k < 3; k++) data[i + k] = Math.round(a[k] + (b[k] - a[k]) * t);
      data[i + 3] = 255;
    }
  }
  const tex = new DataTexture(data, W, H, RGBAFormat);
  tex.wrapS = RepeatWrapping;
  tex.magFilter = LinearFilter;
  tex.minFilter = LinearFilter;
  tex.colorSpace = SRGBColorSpace;
  tex.needsUpdate = true;
  return tex;
}

// White fading to nothing from the centre; the sprite's colour tints it.
export function glowTexture() {
  const S = 32;
  const data = new Uint8Array(S * S * 4);
  for (let y = 0; y < S; y++) {
    for (let x = 0; x < S; x++) {
      const dx = (x + 0.5) / S - 0.5;
      const dy = (y + 0.5) / S - 0.5;
      const f = Math.max(0, 1 - 2 * Math.sqrt(dx * dx + dy * dy));
      const i = 4 * (y * S + x);
      data[i] = data[i + 1] = data[i + 2] = 255;
      data[i + 3] = Math.round(255 * f * f);
    }
  }
  const tex = new DataTexture(data, S, S, RGBAFormat);
  tex.magFilter = LinearFilter;
  tex.minFilter = LinearFilter;
  tex.needsUpdate = true;
  return tex;
}
