// The page-wide switch and counters of the photo-scanned asset path. Opened
// from a file there is no launcher to fetch through, and "bare" is the
// low-detail test mode, so both start with the path off.
export function photoState(location) {
  const query = new URLSearchParams((location && location.search) || '');
  const fromFile = !!location && location.protocol === 'file:';
  const thin = Number(query.get('thin'));
  const state = {
    on: !query.has('bare') && !fromFile,
    base: 'ph/',
    pending: 0,
    failed: 0,
    loaded: 0,
    aniso: 16,
    thin: query.has('thin') && Number.isFinite(thin) && thin >= 1 ? thin : 1,
  };
  // A method, but hidden, so the record still prints as plain data.
  Object.defineProperty(state, 'applyRenderer', {
    value: (preset, renderer) => applyPhotoSwitch(preset, renderer, state),
  });
  return state;
}

export const photoAssets = photoState(typeof location === 'undefined' ? null : location);
if (typeof window !== 'undefined') window.__photo = photoAssets;

// The page address's verdict is taken once, before any preset could have
// switched the path off, so a forbidding address stays forbidding.
const permission = new WeakMap();

// Called whenever a renderer is made: photo assets follow the preset, within
// what the page address allowed, and fetched textures get the GPU's best
// anisotropic filtering.
export function applyPhotoSwitch(preset, renderer, state = photoAssets) {
  if (!permission.has(state)) permission.set(state, state.on);
  state.on = permission.get(state) && !!preset.photo;
  if (renderer) state.aniso = renderer.capabilities.getMaxAnisotropy();
  return state.on;
}
