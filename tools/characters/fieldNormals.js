// Vertex normals from the field's gradient rather than from the triangles:
// smooth across the simplified mesh's long thin triangles, and seams between
// colour zones (doubled vertices) stay invisible.
import { fieldGradient } from './fieldGradient.js';

export function fieldNormals(sdf, positions, e = 0.002) {
  const n = new Float32Array(positions.length);
  for (let v = 0; v < positions.length; v += 3) n.set(fieldGradient(sdf, positions[v], positions[v + 1], positions[v + 2], e).slice(0, 3), v);
  return n;
}
