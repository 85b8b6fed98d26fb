import { Sprite } from 'three';

// A tiny never-culled copy of a pooled object, sharing its geometry and
// material, for the first frame to draw: the pools' own objects stay hidden
// until an effect needs them, and would compile their programs then, in the
// middle of play.
export function warmSample(object) {
  if (!object) return null;
  const sample = object.isSprite ? new Sprite(object.material) : new object.constructor(object.geometry, object.material);
  sample.frustumCulled = false;
  sample.scale.setScalar(0.001);
  return sample;
}
