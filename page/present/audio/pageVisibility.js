// Calls `onChange(hidden)` whenever the page is hidden or shown again;
// nothing where there is no document (Node). Returns the way to stop.
export function watchVisibility(onChange, doc = globalThis.document) {
  if (typeof doc?.addEventListener !== 'function') return () => {};
  const listener = () => onChange(doc.visibilityState === 'hidden' || doc.hidden === true);
  doc.addEventListener('visibilitychange', listener);
  return () => doc.removeEventListener('visibilitychange', listener);
}
