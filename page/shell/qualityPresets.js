// The one performance control of the renderer: every cost (pixel ratio,
// shadow size, post-processing, particle budgets) scales with the preset.
const preset = (pr, shadow, bloom, particles, weather, aa, water, photo, ao) =>
  Object.freeze({ pr, shadow, bloom, particles, weather, aa, water, photo, ao });

export const qualityPresets = Object.freeze({
  low: preset(0.7, 0, false, 500, 300, false, false, false, false),
  medium: preset(1, 2048, true, 1200, 700, true, false, true, false),
  high: preset(1.5, 4096, true, 2200, 1200, true, true, true, true),
  ultra: preset(2, 8192, true, 3600, 2200, true, true, true, true),
});

export function presetFor(name) {
  return Object.hasOwn(qualityPresets, name) ? qualityPresets[name] : qualityPresets.high;
}

// Half-width of the sun's orthographic shadow box around the focus: a bigger
// map keeps its texels small enough over a wider area.
export function shadowExtent(mapSize) {
  if (mapSize >= 8192) return 110;
  if (mapSize >= 4096) return 80;
  return 55;
}
