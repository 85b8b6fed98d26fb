import { secondsUp } from './secondsUp.js';

// The life block's two captions and its bar, from the local player's actor:
// `left` who (role and name), `right` how it stands, `frac` the bar's fill,
// `low` turns the bar red and `blink` makes the right caption blink. Into
// `out` when given, as the HUD asks every frame.
export function lifeCaption(me, warn, out = {}) {
  out.left = `${me.role.name} · ${me.name}`;
  if (!me.alive) {
    out.right = `STRIKE OUT ${secondsUp(me.respT)}s`;
    out.frac = 0;
    out.low = out.blink = true;
    return out;
  }
  const frac = me.maxLife > 0 ? Math.min(1, Math.max(0, me.life / me.maxLife)) : 0;
  const low = frac < warn;
  out.right = `${low ? 'WARNING  ' : ''}Life: -${Math.round(100 * (1 - frac))}%`;
  out.frac = frac;
  out.low = out.blink = low;
  return out;
}
