import { DataTexture, DoubleSide, MeshStandardMaterial, RepeatWrapping, SRGBColorSpace } from 'three';
import { hash2 } from '../../base/hash.js';

// Cape cloth in the team colour; the bought glitter cape also glows in its
// trim colour through a field of sparkles.

const glow = Object.freeze({ base: 0.12, spark: 1, density: 0.05, size: 64, repeat: 3, intensity: 1 });

let sparkles = null;
// A tiling field of bright specks over a faint even glow, made from numbers
// (no canvas) so it builds anywhere; shared by every glitter cape.
function sparkleTexture() {
  if (sparkles) return sparkles;
  const n = glow.size;
  const data = new Uint8Array(n * n * 4);
  for (let y = 0; y < n; y++) {
    for (let x = 0; x < n; x++) {
      const v = hash2(x, y) < glow.density ? glow.spark : glow.base;
      const i = 4 * (y * n + x);
      data[i] = data[i + 1] = data[i + 2] = Math.round(255 * v);
      data[i + 3] = 255;
    }
  }
  sparkles = new DataTexture(data, n, n);
  sparkles.wrapS = sparkles.wrapT = RepeatWrapping;
  sparkles.repeat.set(glow.repeat, glow.repeat);
  sparkles.colorSpace = SRGBColorSpace;
  sparkles.needsUpdate = true;
  return sparkles;
}

export function capeMaterial(look, glitter) {
  const m = new MeshStandardMaterial({ color: look.c1 ?? '#8a8f98', roughness: 0.82, side: DoubleSide });
  if (glitter) {
    m.emissive.set(look.c2 ?? '#d4dae4');
    m.emissiveMap = sparkleTexture();
    m.emissiveIntensity = glow.intensity;
    m.metalness = 0.55;
    m.roughness = 0.3;
  }
  return m;
}
