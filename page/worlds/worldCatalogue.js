import { deepFreeze } from '../base/deepFreeze.js';
import { isBuilt, registeredMeta } from './builderRegistry.js';
import { worldEntries } from './worldEntries.js';

// One record per world: what the menus, the launch and the match read before
// any builder runs, taken from each world's entry. `mode` is the movement
// mode of every actor; `stages` the banner texts of stages 1 to 3 (empty: the
// world never escalates); `shown` picks the tile's italic remark (the `note`,
// else `unshownRemark`); `finish` the avatars' uniform finish; `dark`,
// `allstar` and `redArmour` are 0/1 flags. `built` is not stored: a world is
// built once its builder has registered, so a menu can never offer a world
// that cannot be made.
const row = (e) => {
  const r = {
    id: e.id, name: e.name, blurb: e.blurb, stages: [...e.stages], mode: e.mode,
    shown: e.shown ? 1 : 0,
    dark: e.dark ? 1 : 0,
    allstar: e.allstar ? 1 : 0,
    redArmour: e.redArmour ? 1 : 0,
  };
  if (e.note) r.note = e.note;
  if (e.finish) r.finish = e.finish;
  Object.defineProperty(r, 'built', { enumerable: true, get: () => (isBuilt(e.id) ? 1 : 0) });
  return r;
};

export const worldCatalogue = deepFreeze(Object.fromEntries(worldEntries.map((e) => [e.id, row(e)])));

// The grid of the custom, watch and training screens and the quick match's
// pool; and the duel screen's grid. The tutorial world is in neither.
export const worldChoices = Object.freeze(['white', 'isles', 'city', 'silver', 'sky', 'space', 'tower', 'eight',
  'dragon', 'catacombs', 'jungle', 'spaceport', 'training']);
export const duelWorldChoices = Object.freeze(['white', 'space', 'isles', 'city', 'silver', 'sky', 'tower', 'eight',
  'dragon', 'catacombs', 'jungle', 'spaceport', 'training', 'nest']);

export const unbuiltText = 'Being rebuilt from nothing on real terrain. It returns when it is finished.';
export const unshownRemark = 'Newly opened: still being tuned.';
export const fallbackWorld = 'white';
// The world of the silent match behind the menu.
export const backdropWorld = 'white';

// The italic remark under a tile's blurb.
export const tileRemark = (record) => (record.shown ? record.note ?? '' : unshownRemark);

// A launch request for an unknown or unbuilt world plays the glacier.
export const launchWorldId = (id) =>
  (Object.hasOwn(worldCatalogue, id) && worldCatalogue[id].built ? id : fallbackWorld);

// The built worlds of a grid, in its order: the quick match draws from these.
export const builtChoices = (list = worldChoices) => list.filter(isBuilt);

// The quick match's world and difficulty, from a draw r in [0, 1) each (the
// menu's own, outside any simulation): any built world of the grid alike,
// and hard one time in three.
const quickDiffs = Object.freeze(['medium', 'medium', 'hard']);
export function quickWorld(r) {
  const list = builtChoices();
  return list.length ? list[Math.min(list.length - 1, Math.floor(r * list.length))] : fallbackWorld;
}
export const quickDifficulty = (r) => quickDiffs[Math.min(quickDiffs.length - 1, Math.floor(r * quickDiffs.length))];

// The record a match holds as its `meta`: the catalogue's, or the one a test
// world registered with its builder.
export const worldMeta = (id) => (Object.hasOwn(worldCatalogue, id) ? worldCatalogue[id] : registeredMeta(id));
