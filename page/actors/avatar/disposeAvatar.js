import { releaseNodes } from '../../base/releaseNodes.js';
import { takeOff } from './gearKit.js';

// Frees what an avatar owns when its actor goes (or the showroom look
// changes): its own materials, its skeletons' bone textures, its hold on
// its look's gear and its mixer's caches. Other geometries are shared
// between avatars and kept.
export function disposeAvatar(av) {
  av.root.removeFromParent();
  releaseNodes(av.root);
  takeOff(av);
  for (const m of av.mats) m.dispose();
  av.mats.length = 0;
  if (av.mixer) {
    av.mixer.stopAllAction();
    av.mixer.uncacheRoot(av.model);
  }
}
