import { AdditiveBlending, DataTexture, LinearFilter, LinearMipmapLinearFilter, Sprite, SpriteMaterial } from 'three';

// One soft round glow for everything that shines without a shape of its own:
// particles, halos, sparks, flashes. A sprite or point without a map draws
// as a hard square, and a sphere as a hard-edged disc that hides whatever is
// behind it; this fades from a bright core to nothing at the rim.
// Built from numbers, not a canvas, so Node can build it too. Made once and
// shared; never dispose it.

const glowSize = 64; // texels across

// Opacity at distance r from the centre (0 centre, 1 rim): a bright core
// inside a wide soft skirt, exactly 0 at the rim so no edge shows.
export function glowFalloff(r) {
  if (r >= 1) return 0;
  const k = 1 - r;
  return Math.min(1, 0.55 * k * k + 0.45 * Math.exp(-14 * r * r) * k);
}

// A white texture whose opacity at each texel is alphaAt(dx, dy), both
// running from -1 to 1 across it; mipmapped, so a far point a few pixels
// wide still reads as a soft dot.
export function alphaTexture(size, alphaAt) {
  const data = new Uint8Array(size * size * 4);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const i = (y * size + x) * 4;
      data[i] = data[i + 1] = data[i + 2] = 255;
      data[i + 3] = Math.round(255 * alphaAt(((x + 0.5) / size) * 2 - 1, ((y + 0.5) / size) * 2 - 1));
    }
  }
  const texture = new DataTexture(data, size, size);
  texture.magFilter = LinearFilter;
  texture.minFilter = LinearMipmapLinearFilter;
  texture.generateMipmaps = true;
  texture.needsUpdate = true;
  return texture;
}

let glow = null;

export const softGlowTexture = () => (glow ??= alphaTexture(glowSize, (dx, dy) => glowFalloff(Math.sqrt(dx * dx + dy * dy))));

// The additive material of glow sprites in `colour` (a number); sprites of
// one look may share one.
export const glowSpriteMaterial = (colour, opacity = 1) => new SpriteMaterial({
  map: softGlowTexture(), color: colour, transparent: true, opacity, blending: AdditiveBlending, depthWrite: false,
  fog: false,
});

// A glow sprite of a glow material, its scale its width; whoever owns the
// sprite disposes the material when no sprite uses it any more.
export function glowSprite(material, width = 1) {
  const sprite = new Sprite(material);
  sprite.scale.set(width, width, 1);
  sprite.userData.noAO = true;
  return sprite;
}
