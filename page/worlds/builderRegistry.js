import { fixedRng } from './fixedRng.js';
import { hash2 } from '../base/hash.js';
import { fillWorldDefaults, openGround } from './worldDefaults.js';

// World id → its builder, filled as each world's module registers itself.
// Every builder has up to three steps: `layout` (world, rng, cfg, match) lays
// out everything the simulation reads and may draw from the match's
// generator; `views` (world, match) installs what the HUD and the cameras
// read (`gauge`, `mapView`, `drawMap`, `backdropFocus`), reading the layout
// and writing nothing it reads; `scenery` (world, rand, cfg, match) only
// draws, and gets a fixed-seed generator of its own so that skipping it (the
// page's "bare" query) leaves the match's generator, and so the whole match,
// untouched.
export const worldBuilders = new Map();

// Records for ids that are not in the catalogue (the test worlds), so a match
// built on one still finds a name, a mode and its stage texts.
const extraMeta = new Map();

export function registerBuilder(id, builder, meta = null) {
  const steps = typeof builder === 'function' ? { ...builder, layout: builder } : builder;
  const record = { layout: steps.layout, views: steps.views ?? null, scenery: steps.scenery ?? null, sceneSeed: steps.sceneSeed };
  worldBuilders.set(id, Object.freeze(record));
  if (meta) extraMeta.set(id, meta);
  return record;
}

export const builderFor = (id) => worldBuilders.get(id) ?? null;

export const isBuilt = (id) => worldBuilders.has(id);

export const registeredMeta = (id) => extraMeta.get(id) ?? null;

// Read once: the address cannot change under a running page, and Node has
// none, so the headless runner and the tests always build the scenery step
// unless they ask for bare themselves.
export const pageBare = typeof location !== 'undefined'
  && new URLSearchParams(location.search || '').has('bare');

// The scenery's seed when the builder names none: fixed per world id, so
// every copy of the page draws the same picture.
function idSeed(id) {
  let h = 0;
  for (let i = 0; i < id.length; i++) h = Math.imul(h ^ id.charCodeAt(i), 16777619) + i;
  return Math.floor(hash2(h, id.length, 0x5ce9e) * 2147483647) + 1;
}

// Runs the builder registered for `world.id` inside the match's construction:
// layout, then the defaults every world shares, then (unless bare) the
// scenery. Bare also hides the world's own pieces, so only actors are drawn;
// their meshes are still made, though nothing in the simulation waits on
// them.
export function buildWorld(world, rng, cfg, match, bare = pageBare) {
  const b = builderFor(world.id);
  if (b) b.layout(world, rng, cfg, match);
  else openGround(world);
  fillWorldDefaults(world);
  if (b?.views) b.views(world, match);
  if (bare) {
    world.root.visible = false;
    return world;
  }
  if (b?.scenery) b.scenery(world, fixedRng(b.sceneSeed ?? idSeed(world.id)), cfg, match);
  return world;
}
