// Content tables are shared by every match, menu and HUD at once; freezing
// them to the last leaf turns a stray write into an error in strict code
// instead of a change that leaks into the next match.
export function deepFreeze(value) {
  if (value === null || typeof value !== 'object' || Object.isFrozen(value)) return value;
  for (const key of Object.keys(value)) deepFreeze(value[key]);
  return Object.freeze(value);
}
