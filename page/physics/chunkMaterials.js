import { MeshPhysicalMaterial, MeshStandardMaterial } from 'three';

// The surface-texture hook: registered once at start by the surface
// materials, called for materials made with a `tex` option as
// hook(material, tex, tiling, pb). Without one, materials stay plain, which
// is how the simulation runs headless.
let hook = null;

export function setMaterialHook(fn) {
  hook = typeof fn === 'function' ? fn : null;
}

// Options read here rather than handed to three.js.
const own = new Set(['phys', 'tex', 'ts', 'pb']);

// The cached material `name` of `cache`: made on first call with this colour
// and options, then returned as it is for every later call with the name,
// whatever colour that call passes.
export function cachedMaterial(cache, name, colour, options) {
  const found = cache.get(name);
  if (found !== undefined) return found;
  const params = { color: colour, roughness: 0.85, metalness: 0.05 };
  if (options) for (const key of Object.keys(options)) if (!own.has(key)) params[key] = options[key];
  const material = options?.phys ? new MeshPhysicalMaterial(params) : new MeshStandardMaterial(params);
  if (options?.tex && hook !== null) hook(material, options.tex, options.ts ?? 0.22, options.pb);
  cache.set(name, material);
  return material;
}
