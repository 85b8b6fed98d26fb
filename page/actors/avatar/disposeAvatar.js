// Frees what an avatar owns when its actor goes (or the showroom look
// changes): its own materials and its mixer's caches. Geometries are shared
// between avatars and kept.
export function disposeAvatar(av) {
  av.root.removeFromParent();
  for (const m of av.mats) m.dispose();
  av.mats.length = 0;
  if (av.mixer) {
    av.mixer.stopAllAction();
    av.mixer.uncacheRoot(av.model);
  }
}
