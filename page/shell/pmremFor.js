import { PMREMGenerator } from 'three';

// One prefilter generator per renderer, kept for the renderer's life: a
// disposed generator takes its blur and cube-to-UV programs with it, and
// building them again costs more than the bake itself (over a second on a
// software renderer), at every match start.
const generators = new WeakMap();

export function pmremFor(renderer) {
  let pmrem = generators.get(renderer);
  if (!pmrem) {
    pmrem = new PMREMGenerator(renderer);
    generators.set(renderer, pmrem);
  }
  return pmrem;
}

export function disposePmrem(renderer) {
  generators.get(renderer)?.dispose();
  generators.delete(renderer);
}
