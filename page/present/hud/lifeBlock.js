import { clamp } from '../../base/math.js';
import { matchRules } from '../../match/tables/matchRules.js';
import { setClass, setScale, setShown, setText } from './domWrites.js';
import { lifeCaption } from './lifeCaption.js';

// A world's extra bar (speed, oxygen): its reading for the actor, 0 to 1,
// or null while the world shows none.
export function gaugeReading(gauge, a) {
  if (!gauge || typeof gauge.get !== 'function') return null;
  const v = Number(gauge.get(a));
  return Number.isFinite(v) && v >= 0 ? clamp(v, 0, 1) : null;
}

const caption = { left: '', right: '', frac: 0, low: false, blink: false };

// The life block (captions and bar) and the world's gauge, in the block
// or in the middle of the screen.
export function updateLife(e, a, gauge) {
  const c = lifeCaption(a, matchRules.warn, caption);
  setText(e.lname, c.left);
  setText(e.lnum, c.right);
  setClass(e.lnum, 'blink', c.blink);
  setClass(e.life, 'low', c.low);
  setScale(e.lifeFill, 'x', c.frac);

  const v = gaugeReading(gauge, a);
  const centre = Boolean(gauge?.centre);
  setShown(e.gaugeRow, v !== null && !centre);
  setShown(e.cgauge, v !== null && centre);
  if (v === null) return;
  const warn = gauge.warn !== undefined && v < gauge.warn;
  const name = String(gauge.name ?? '');
  if (centre) {
    setText(e.cgaugeName, `${name}  ${Math.round(v * 100)}%`);
    setScale(e.cgaugeFill, 'x', v);
    setClass(e.cgauge, 'warn', warn);
  } else {
    setText(e.gaugeName, name);
    setScale(e.gaugeFill, 'x', v);
    setClass(e.gaugeRow, 'warn', warn);
  }
}

export function hideGauges(e) {
  setShown(e.gaugeRow, false);
  setShown(e.cgauge, false);
}
