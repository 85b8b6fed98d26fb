// Invisibility: every material of the avatar drawn see-through at `opacity`
// (1 restores it). Cheap to call every frame; it acts only on a change.

function setMaterial(m, opacity) {
  const base = (m.userData.crvBase ??= { opacity: m.opacity, transparent: m.transparent, depthWrite: m.depthWrite });
  const transparent = opacity < 1 ? true : base.transparent;
  if (m.transparent !== transparent) m.needsUpdate = true;
  m.transparent = transparent;
  m.opacity = base.opacity * opacity;
  m.depthWrite = opacity < 1 ? false : base.depthWrite;
}

export function setAvatarOpacity(av, opacity) {
  const o = opacity >= 1 ? 1 : opacity > 0 ? opacity : 0;
  if (av.alpha === o) return;
  av.alpha = o;
  for (const m of av.mats) setMaterial(m, o);
}
