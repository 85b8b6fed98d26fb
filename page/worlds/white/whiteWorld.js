import { whiteLayout } from './whiteLayout.js';
import { whiteScenery } from './whiteScenery.js';

// The glacier board race: its layout and its scenery, as the registry
// takes them.
export const whiteWorld = Object.freeze({ layout: whiteLayout, scenery: whiteScenery, sceneSeed: 7103 });
