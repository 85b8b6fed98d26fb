import { deepFreeze } from '../base/deepFreeze.js';
import { worldCatalogue } from './worldCatalogue.js';
import { skyFor } from './worldSkies.js';
import { ringStarts, startRings } from './startRings.js';

// Each world's rules besides its sky: `killY` and `floor` heights in m,
// `homeR` m, `pace` the bots' pacing (len in s), `feature` power-ups added
// twice more to their tier's pool, `rare` the tier-2 queue (empty: none),
// `leave`/`twoMax` s of crumbling, `crash` damage of a dragon-mode bump.
// Hook-shaped settings (course, thermals, seat and the rest) are the
// builders' own.
const w = (killY, hazardName, fallName, music, homeR, pace, extra) => {
  const r = { killY, hazardName, music, homeR };
  if (fallName) r.fallName = fallName;
  if (pace) r.pace = pace;
  return Object.assign(r, extra);
};

export const worldSettings = deepFreeze({
  white: w(-900, 'THE ICE', null, 'white', 6, { len: 1200, pat: 8, r1: 0.3 },
    { feature: ['lightning', 'speed'], centreMap: true }),
  isles: w(-70, 'THE STORM', 'THE LAGOON', 'isles', 6, { len: 720, r1: 0.34 },
    { feature: ['lightning'], rare: [], leave: 0.8, twoMax: 5 }),
  paint: w(-50, 'THE WORLD', null, 'training', 5, null, { floor: 0 }),
  training: w(-40, 'THE WORLD', null, 'training', 7, { len: 620 },
    { feature: ['speed', 'wings', 'morph'], rare: ['morph', 'flight'], floor: -8, navLos: true, canToggle: true }),
  city: w(-90, 'THE DEEP', null, 'city', 7, { len: 720 },
    { rare: ['invis', 'flight'], weather: 'bubbles', floor: -70 }),
  silver: w(-40, 'THE LAKE', 'THE LAKE', 'silver', 4.5, { len: 1300, pat: 14 },
    { feature: ['speed', 'blast', 'freeze'], rare: ['teamfreeze', 'god'], kingSpot: { x: 0, y: 34, z: 0 }, holdAggro: 7, minFlyY: 3 }),
  sky: w(-74, 'THE WIND', 'THE CLOUDS', 'sky', 7, { len: 480, r1: 0.34 }, { feature: ['toxin'] }),
  space: w(-900, 'THE RINGS', 'OUTER SPACE', 'dragon', 16, { len: 480 }, { craft: 'pod', crash: 16 }),
  tower: w(-26, 'THE TOWER', 'THE FALL', 'tower', 3.6, { len: 1300, pat: 5 }, { holdAggro: 30 }),
  eight: w(-40, 'THE STAIRS', 'THE DROP', 'eight', 4, { len: 690 }, { feature: ['speed', 'jump'] }),
  dragon: w(-43, 'DRAGONFIRE', 'THE FIRE', 'dragon', 7, { len: 620, r1: 0.34 }, { feature: ['jump', 'wings'], dive: true }),
  catacombs: w(-30, 'THE FIRE', null, 'catacombs', 6, { len: 440, r1: 0.42 }, { navLos: true }),
  jungle: w(-40, 'A TRAP', null, 'isles', 7, { len: 1250 }),
  spaceport: w(-30, 'A FREIGHT SLED', null, 'silver', 5, { len: 680 }, { navLos: true }),
  nest: w(-900, 'BROKEN GLASS', 'THE NIGHT', 'dragon', 22, { len: 400 }, { crash: 14 }),
});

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
