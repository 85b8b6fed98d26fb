import { DataTexture, LinearFilter, LinearMipmapLinearFilter, RepeatWrapping, RGBAFormat, UnsignedByteType } from 'three';
import { tileNoise } from './tileNoise.js';

const SIZE = 256;
let cached = null;

// Tangent-space normals of a wrapped noise height field, as RGBA bytes.
// Kept apart from the texture so it runs without a DOM or a GPU.
export function waterNormalPixels() {
  const n = tileNoise(SIZE, 5, 31337);
  const px = new Uint8Array(SIZE * SIZE * 4);
  for (let y = 0; y < SIZE; y++) {
    const up = ((y + SIZE - 1) % SIZE) * SIZE;
    const down = ((y + 1) % SIZE) * SIZE;
    for (let x = 0; x < SIZE; x++) {
      const dx = 6 * (n[y * SIZE + ((x + 1) % SIZE)] - n[y * SIZE + ((x + SIZE - 1) % SIZE)]);
      const dy = 6 * (n[down + x] - n[up + x]);
      const len = Math.hypot(dx, dy, 1);
      const o = (y * SIZE + x) * 4;
      px[o] = Math.round((-dx / len * 0.5 + 0.5) * 255);
      px[o + 1] = Math.round((-dy / len * 0.5 + 0.5) * 255);
      px[o + 2] = Math.round((1 / len * 0.5 + 0.5) * 255);
      px[o + 3] = 255;
    }
  }
  return px;
}

// One shared texture for every water surface; never disposed by its users.
export function waterNormalMap() {
  if (cached) return cached;
  cached = new DataTexture(waterNormalPixels(), SIZE, SIZE, RGBAFormat, UnsignedByteType);
  cached.wrapS = cached.wrapT = RepeatWrapping;
  cached.magFilter = LinearFilter;
  cached.minFilter = LinearMipmapLinearFilter;
  cached.generateMipmaps = true;
  cached.name = 'waterNormals';
  cached.needsUpdate = true;
  return cached;
}
