// Every world's entry, in the catalogue's order. A world lives in its own
// folder (its entry, and once it is built its layout and scenery); this
// list and the builder registration are the only shared places that name it.
import { islesEntry } from './isles/islesEntry.js';
import { whiteEntry } from './white/whiteEntry.js';
import { cityEntry } from './city/cityEntry.js';
import { silverEntry } from './silver/silverEntry.js';
import { skyEntry } from './sky/skyEntry.js';
import { trainingEntry } from './training/trainingEntry.js';
import { spaceEntry } from './space/spaceEntry.js';
import { towerEntry } from './tower/towerEntry.js';
import { eightEntry } from './eight/eightEntry.js';
import { dragonEntry } from './dragon/dragonEntry.js';
import { catacombsEntry } from './catacombs/catacombsEntry.js';
import { jungleEntry } from './jungle/jungleEntry.js';
import { spaceportEntry } from './spaceport/spaceportEntry.js';
import { nestEntry } from './nest/nestEntry.js';
import { paintEntry } from './paint/paintEntry.js';

export const worldEntries = Object.freeze([
  islesEntry, whiteEntry, cityEntry, silverEntry, skyEntry, trainingEntry, spaceEntry, towerEntry,
  eightEntry, dragonEntry, catacombsEntry, jungleEntry, spaceportEntry, nestEntry, paintEntry,
]);
