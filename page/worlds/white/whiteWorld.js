import { whiteLayout } from './whiteLayout.js';
import { whiteScenery } from './whiteScenery.js';
import { whiteViews } from './whiteViews.js';

// The glacier board race: its layout, its views and its scenery, as the
// registry takes them.
export const whiteWorld = Object.freeze({ layout: whiteLayout, views: whiteViews, scenery: whiteScenery, sceneSeed: 7103 });
