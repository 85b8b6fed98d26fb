// The browser side of the cross-engine check: the worlds registered and
// the runner published for the test to call.
import { registerTestWorlds } from '../../page/worlds/testWorlds.js';
import '../../page/worlds/registerWorlds.js';
import { runMatch } from './engineRun.js';

registerTestWorlds();
globalThis.__engineRun = runMatch;
