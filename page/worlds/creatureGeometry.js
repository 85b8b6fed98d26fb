import { composeShape } from './composeShape.js';
import { creatureShapes } from './creatureShapes.js';
import { fieldGeometry } from './meshField.js';

// The meshed parts of each beast kind, made once and shared by every model
// of that kind: meshed here on first need, or handed in ready from a worker.
// `coarse` selects the coarser set the frozen beasts are drawn with.

const cache = new Map(); // kind, with "~" when coarse → { part name: geometry | null }
const keyOf = (kind, coarse) => (coarse ? `${kind}~` : kind);

export const hasCreatureGeometry = (kind, coarse = false) => cache.has(keyOf(kind, coarse));

// kind → its parts, meshing them now if nobody has; null for unknown kinds.
export function creatureGeometry(kind, coarse = false) {
  const key = keyOf(kind, coarse);
  let parts = cache.get(key);
  if (parts) return parts;
  const recipes = creatureShapes(kind, coarse);
  if (!recipes) return null;
  parts = {};
  for (const [name, r] of Object.entries(recipes)) parts[name] = r && composeShape(r[0], r[1], r[2]);
  cache.set(key, parts);
  return parts;
}

// Parts meshed elsewhere: { part name: { position, normal, index } | null }.
// A kind already meshed keeps its geometry.
export function setCreatureGeometry(kind, arrays, coarse = false) {
  const key = keyOf(kind, coarse);
  if (cache.has(key) || !creatureShapes(kind)) return cache.get(key) ?? null;
  const parts = {};
  for (const [name, a] of Object.entries(arrays)) parts[name] = a && fieldGeometry(a);
  cache.set(key, parts);
  return parts;
}
