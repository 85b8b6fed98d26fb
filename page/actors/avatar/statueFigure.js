import { AnimationMixer, Group } from 'three';
import { clone as cloneSkinned } from 'three/addons/utils/SkeletonUtils.js';
import { makeBlockFigure } from '../blockFigure.js';
import { recordFor } from './characterStore.js';

// A still figure for crowds and statues: the model held 0.4 s into Idle,
// every mesh in the one given material, casting and taking no shadows. With
// no model loaded, the block figure in that material.

const heldAt = 0.4; // s into Idle

export function statueFigure(body, material) {
  const rec = recordFor(body);
  const group = new Group();
  let figure;
  if (rec) {
    figure = cloneSkinned(rec.scene);
    figure.rotation.y = Math.PI;
    figure.scale.setScalar(rec.k);
    // The mixer is only needed for this one pose; the bones keep it.
    const mixer = new AnimationMixer(figure);
    mixer.clipAction(rec.clips.Idle).play();
    mixer.update(heldAt);
  } else figure = makeBlockFigure({}).root;
  figure.traverse((o) => {
    if (!o.isMesh) return;
    o.material = material;
    o.castShadow = false;
    o.receiveShadow = false;
  });
  group.add(figure);
  return group;
}
