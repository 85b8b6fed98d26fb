import {
  Color, DataTexture, DataUtils, EquirectangularReflectionMapping, HalfFloatType, LinearFilter,
  LinearSRGBColorSpace, RGBAFormat,
} from 'three';

// The image-based light's source: the sky's two-colour gradient by height,
// as a small equirectangular texture made on the CPU. The prefilter keeps its
// equirectangular program for its whole life, whereas a source scene would
// bring a fresh material, and a fresh program to compile, to every bake.
// Half floats, since WebGL 2 always filters them; the values are linear, as
// the prefilter works in linear colour.

const rows = 64; // from straight down (row 0) to straight up
const cols = 4; // the gradient does not vary around the horizon
const a = new Color();
const b = new Color();

const smoothstep = (e0, e1, x) => {
  const t = Math.min(1, Math.max(0, (x - e0) / (e1 - e0)));
  return t * t * (3 - 2 * t);
};

export function skyGradient(top, bot) {
  a.set(bot);
  b.set(top);
  const data = new Uint16Array(rows * cols * 4);
  for (let j = 0; j < rows; j++) {
    const height = Math.sin(((j + 0.5) / rows - 0.5) * Math.PI);
    const t = smoothstep(-0.1, 0.6, height);
    const r = DataUtils.toHalfFloat(a.r + (b.r - a.r) * t);
    const g = DataUtils.toHalfFloat(a.g + (b.g - a.g) * t);
    const bl = DataUtils.toHalfFloat(a.b + (b.b - a.b) * t);
    const one = DataUtils.toHalfFloat(1);
    for (let i = 0; i < cols; i++) data.set([r, g, bl, one], 4 * (j * cols + i));
  }
  const texture = new DataTexture(data, cols, rows, RGBAFormat, HalfFloatType);
  texture.mapping = EquirectangularReflectionMapping;
  texture.colorSpace = LinearSRGBColorSpace;
  texture.magFilter = texture.minFilter = LinearFilter;
  texture.needsUpdate = true;
  return texture;
}
