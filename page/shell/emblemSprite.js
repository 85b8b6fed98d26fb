import { CanvasTexture, SRGBColorSpace, Sprite, SpriteMaterial } from 'three';
import { emblemCanvas } from './menu/teamEmblem.js';

// The sky sprite is drawn hundreds of units wide, so it gets the emblem at
// twice the menu's size for a crisp edge.
const spriteSize = 256; // px

// The winner's crest floating in the sky over the end of a match, in the
// away variant when that side played away.
export function emblemSprite(team, away) {
  const canvas = emblemCanvas(team, away, spriteSize);
  if (!canvas) return null;
  const texture = new CanvasTexture(canvas);
  texture.colorSpace = SRGBColorSpace;
  const sprite = new Sprite(new SpriteMaterial({ map: texture, transparent: true, opacity: 0, fog: false, depthWrite: false }));
  sprite.scale.set(10, 10, 1);
  return sprite;
}

export function disposeEmblem(sprite) {
  if (!sprite) return;
  sprite.removeFromParent();
  sprite.material.map?.dispose();
  sprite.material.dispose();
}
