import { deepFreeze } from '../../base/deepFreeze.js';

// Captions of the avatar builds, indexed by the look's `build` (0 to 2).
export const bodyCuts = deepFreeze(['Slim', 'Medium', 'Broad']);
