import { worldCatalogue } from './worldCatalogue.js';
import { worldEntries } from './worldEntries.js';
import { skyFor } from './worldSkies.js';
import { ringStarts, startRings } from './startRings.js';

// Each world's rules besides its sky, from its entry: `killY` and `floor` heights in m,
// `homeR` m, `pace` the bots' pacing (len in s), `feature` power-ups added
// twice more to their tier's pool, `rare` the tier-2 queue (empty: none),
// `leave`/`twoMax` s of crumbling, `crash` damage of a dragon-mode bump.
// Hook-shaped settings (course, thermals, seat and the rest) are the
// builders' own.
export const worldSettings = Object.freeze(Object.fromEntries(worldEntries.map((e) => [e.id, e.settings])));

// Copies, so a builder or a match may change its World's lists and records.
const copy = (v) => (Array.isArray(v) ? [...v] : v && typeof v === 'object' ? { ...v } : v);

// The first thing a layout step does: the catalogue's movement mode, the
// sky, the settings above and, where the table knows their heights (or the
// layout passes them), the two start rings. The layout then adds its pieces
// and hooks, and may overwrite any of these.
export function applyWorldSettings(world, id, heights) {
  const meta = worldCatalogue[id];
  if (meta) world.mode = meta.mode;
  const sky = skyFor(id);
  if (sky) world.sky = sky;
  world.dim = 0;
  const s = worldSettings[id];
  if (s) {
    for (const key of Object.keys(s)) {
      if (key === 'floor') world.setFloor(s.floor);
      else world[key] = copy(s[key]);
    }
  }
  const rows = startRings[id];
  if (rows && (heights || rows.every((r) => r[1] !== null))) world.starts = ringStarts(id, heights);
  return world;
}
