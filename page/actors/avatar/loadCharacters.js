import { Box3 } from 'three';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';
import {
  addDye, characterStore, clipKey, jumpTiming, measureFit, modelScale, requiredClips,
} from './characterStore.js';

// Base64 text (as the page embeds the models), an ArrayBuffer or a byte view
// → an ArrayBuffer of exactly those bytes.
export function toArrayBuffer(blob) {
  if (blob instanceof ArrayBuffer) return blob;
  if (ArrayBuffer.isView(blob)) return blob.buffer.slice(blob.byteOffset, blob.byteOffset + blob.byteLength);
  if (typeof blob !== 'string') throw new TypeError('no model data');
  const text = atob(blob.replace(/^data:[^,]*,/, '').replace(/\s+/g, ''));
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes.buffer;
}

function parse(buffer) {
  return new Promise((resolve, reject) => new GLTFLoader().parse(buffer, '', resolve, reject));
}

// One parsed model → its store record, or null when Idle, Walk or Run is
// missing.
export function characterRecord(gltf, body) {
  const clips = {};
  let jt = null;
  for (const clip of gltf.animations ?? []) {
    const key = clipKey(clip.name);
    if (clips[key]) continue;
    clips[key] = clip;
    if (key === 'Jump') jt = jumpTiming(clip.name);
  }
  if (!requiredClips.every((k) => clips[k])) return null;
  const scene = gltf.scene;
  scene.updateMatrixWorld(true);
  const box = new Box3().setFromObject(scene, true);
  const k = modelScale(box.max.y - box.min.y, body);
  scene.traverse((o) => {
    if (o.isSkinnedMesh) addDye(o);
  });
  return { body, scene, clips: Object.freeze(clips), jt, k, fit: measureFit(scene, k) };
}

// Parses both models and fills the store. A model that fails to parse is
// skipped with a warning; one without the three required clips silently.
export async function loadCharacters(blobs = {}) {
  for (const body of ['man', 'woman']) {
    characterStore[body] = null;
    if (blobs[body] == null) continue;
    try {
      const gltf = await parse(toArrayBuffer(blobs[body]));
      characterStore[body] = characterRecord(gltf, body);
    } catch {
      console.warn(`${body} model failed to load`);
    }
  }
  return characterStore;
}
