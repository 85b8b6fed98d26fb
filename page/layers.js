// The page's layers, lowest first. A module imports only from its own layer
// and the ones below it, so the simulation never reaches up into drawing or
// the shell, and a helper never sits where a lower layer cannot reach it.
export const layers = Object.freeze(['base', 'content', 'physics', 'worlds', 'actors', 'match', 'present', 'shell']);

// Folders inside another layer's folder that form a layer of their own.
const nested = Object.freeze({ 'match/tables/': 'content' });

// The layer of a path relative to page/, or null for files outside the
// folders (the build script, the page's markup).
export function layerOf(path) {
  const p = path.replaceAll('\\', '/');
  for (const [prefix, layer] of Object.entries(nested)) if (p.startsWith(prefix)) return layer;
  const top = p.split('/')[0];
  return p.includes('/') && layers.includes(top) ? top : null;
}
