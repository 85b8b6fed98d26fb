import { Group, Mesh } from 'three';
import { releaseNodes } from '../base/releaseNodes.js';
import { unitBox } from '../base/unitGeometries.js';

// A scene's first frame compiles the programs of everything in it; what a
// world only shows later (a prop streamed in, a beast waking, a dusk glow)
// would compile in the middle of play, a hitch of a tenth of a second or more.
// So the scenery names the materials it will ever use and the first frame
// draws a tiny box of each: the main, shadow and ambient-occlusion programs
// are all built then, behind the start veil. The boxes are never culled, so
// where they stand does not matter; they are too small to see. A program
// that depends on the object as well (a skinned mesh's) needs a sample
// object, so the list may hold tiny objects too, drawn as they are.

const size = 0.001;

// materials: materials, and objects to draw as they are.
export function warmGroup(materials) {
  const group = new Group();
  group.name = 'shader-warm-up';
  const seen = new Set();
  for (const material of materials) {
    if (!material || seen.has(material)) continue;
    seen.add(material);
    if (material.isObject3D) {
      group.add(material);
      continue;
    }
    const mesh = new Mesh(unitBox, material);
    mesh.scale.setScalar(size);
    mesh.castShadow = true;
    mesh.receiveShadow = true;
    mesh.frustumCulled = false;
    group.add(mesh);
  }
  return group;
}

// Holds the group on the scene until the next drawn frame has compiled it.
export function armWarmUp(scene, materials) {
  disarmWarmUp(scene);
  if (!materials?.length) return null;
  const group = warmGroup(materials);
  scene.add(group);
  scene.userData.warm = group;
  return group;
}

// True when there was a warm-up to take down.
export function disarmWarmUp(scene) {
  const group = scene.userData.warm;
  if (!group) return false;
  group.removeFromParent();
  // Drawing a skinned sample gave its skeleton a bone texture that nothing
  // draws again; the world keeps the sample and frees the rest of it.
  releaseNodes(group);
  scene.userData.warm = null;
  return true;
}
