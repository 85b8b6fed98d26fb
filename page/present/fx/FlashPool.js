import { glowSprite, glowSpriteMaterial } from '../../base/softGlow.js';
import { colourSlot } from './effectColour.js';

// Lightning strikes: a wide glow at the point that fades out, and a bolt of
// two segments dropping onto it from high above. The glows are made with
// the effects system and reused, the oldest first.

export const flashColour = 0xdff2ff;
export const flashSeconds = 0.35;
const flashWidth = 26; // m across
export const boltSeconds = 0.25;
const boltWidth = 0.5; // m

export class FlashPool {
  constructor(scene, lines, size) {
    this.scene = scene;
    this.lines = lines;
    this.slot = colourSlot(flashColour);
    this.sprites = [];
    this.left = new Float32Array(size);
    this.cursor = 0;
    this.live = 0;
    for (let i = 0; i < size; i++) {
      const s = glowSprite(glowSpriteMaterial(flashColour, 0), flashWidth);
      s.visible = false;
      s.frustumCulled = false;
      scene.add(s);
      this.sprites.push(s);
    }
  }

  add(x, y, z) {
    const i = this.cursor;
    this.cursor = (i + 1) % this.sprites.length;
    if (!(this.left[i] > 0)) this.live++;
    this.left[i] = flashSeconds;
    const s = this.sprites[i];
    s.position.set(x, y, z);
    s.material.opacity = 1;
    s.visible = true;
    const kx = x + 2;
    const ky = y + 20;
    const kz = z - 1;
    this.lines.add(x, y + 60, z, kx, ky, kz, this.slot, boltSeconds, boltWidth);
    this.lines.add(kx, ky, kz, x, y, z, this.slot, boltSeconds, boltWidth);
  }

  update(dt) {
    if (this.live === 0) return;
    for (let i = 0; i < this.sprites.length; i++) {
      if (!(this.left[i] > 0)) continue;
      this.left[i] -= dt;
      const s = this.sprites[i];
      if (this.left[i] <= 0) {
        this.left[i] = 0;
        s.visible = false;
        this.live--;
      } else s.material.opacity = this.left[i] / flashSeconds;
    }
  }

  dispose() {
    for (const s of this.sprites) {
      this.scene.remove(s);
      s.material.dispose();
    }
  }
}
