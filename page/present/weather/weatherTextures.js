import { alphaTexture } from '../../base/softGlow.js';

// What one weather point looks like, by kind: a snowflake is a small soft
// disc, a raindrop a thin upright streak, a bubble a clear middle with a
// bright rim and a glint. Made once each, on first need; never disposed.

const smooth = (a, b, v) => {
  const t = Math.min(1, Math.max(0, (v - a) / (b - a)));
  return t * t * (3 - 2 * t);
};

const looks = {
  snow: (dx, dy) => 1 - smooth(0.35, 1, Math.sqrt(dx * dx + dy * dy)),
  rain: (dx, dy) => (1 - smooth(0.08, 0.22, Math.abs(dx))) * (1 - smooth(0.5, 1, Math.abs(dy))),
  bubbles: (dx, dy) => {
    const r = Math.sqrt(dx * dx + dy * dy);
    if (r >= 1) return 0;
    const rim = Math.exp(-(((r - 0.78) / 0.1) ** 2));
    const glint = Math.exp(-((dx + 0.32) ** 2 + (dy - 0.32) ** 2) / 0.02);
    return Math.min(1, 0.12 + rim + glint);
  },
};

const made = {};

export const weatherTexture = (kind) => (made[kind] ??= alphaTexture(32, looks[kind]));
