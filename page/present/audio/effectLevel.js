import { effectRules } from './effectTable.js';

// The starting level of an effect heard `distance` metres away, or 0 when it
// is too far to play at all. A distance that is not a number counts as here.
export function effectLevel(volume, distance = 0) {
  const d = Number.isFinite(distance) && distance > 0 ? distance : 0;
  if (d > effectRules.reach) return 0;
  return volume / (1 + effectRules.falloff * d);
}
