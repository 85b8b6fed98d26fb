// Build and height of a look as the avatar's scale factors: w across (x and
// z), h overall. Out-of-range or missing values take the defaults, so a
// bad save record cannot collapse or blow up a figure.

export const buildWidths = Object.freeze([0.93, 1, 1.09]); // Slim, Medium, Broad
const defaults = Object.freeze({ build: 1, height: 0.5 });

export function avatarScale(look = {}) {
  const build = buildWidths[look.build] !== undefined ? look.build : defaults.build;
  const height = Number.isFinite(look.height) ? Math.min(1, Math.max(0, look.height)) : defaults.height;
  return { w: buildWidths[build], h: 0.95 + 0.1 * height };
}
