import { BufferAttribute, BufferGeometry } from 'three';
import { surfaceNets } from './surfaceNets.js';

// A distance field as a geometry: the surface nets mesh, wrapped. The
// wrapping is split out so buffers meshed elsewhere (in a worker) become
// the same geometry.

// { position, normal, index } → an indexed geometry with its bounding sphere.
export function fieldGeometry(arrays) {
  const geo = new BufferGeometry();
  geo.setAttribute('position', new BufferAttribute(arrays.position, 3));
  geo.setAttribute('normal', new BufferAttribute(arrays.normal, 3));
  geo.setIndex(new BufferAttribute(arrays.index, 1));
  geo.computeBoundingSphere();
  return geo;
}

// min and max are [x, y, z] or {x, y, z}; cell is the grid step.
export function meshField(sdf, min, max, cell) {
  return fieldGeometry(surfaceNets(sdf, min, max, cell));
}
