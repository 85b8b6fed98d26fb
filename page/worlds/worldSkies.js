import { worldEntries } from './worldEntries.js';

// Each world's sky record, which its builder puts in place of the World's
// default. Colours #rrggbb; `near`/`far` are fog distances in m; `sun` points
// towards the sun (the dressing normalises it); `sunI` and `amb` are light
// intensities; `exp` the tone-mapping exposure; `bloom` {t threshold, s
// strength}; `dark` {top, bot, fog} the colours at full darkness. A field left
// out takes the dressing's default.
export const worldSkies = Object.freeze(Object.fromEntries(worldEntries.map((e) => [e.id, e.sky])));

// A world's own copy: the glacier and the islands rewrite theirs every frame.
export function skyFor(id) {
  const s = worldSkies[id];
  if (!s) return null;
  const copy = { ...s, sun: [...s.sun] };
  if (s.bloom) copy.bloom = { ...s.bloom };
  return copy;
}
