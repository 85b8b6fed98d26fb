import { Color } from 'three';

// What a world gets when its builder leaves a sky field unset (or sets it to
// something unusable): the World's own defaults plus the reader's fallbacks.
export const skyDefaults = Object.freeze({
  top: '#4a90d9',
  bot: '#cfe8ff',
  fog: '#cfe8ff',
  near: 60,
  far: 420,
  sun: Object.freeze([0.5, 1, 0.3]),
  sunCol: '#ffffff',
  sunI: 2.2,
  amb: 0.9,
  hemiG: '#4a4f58',
  exp: 1.05,
  bloom: Object.freeze({ t: 0.82, s: 0.5 }),
});

// Colours at full darkness, where a world's sky names none: a grey night.
// (The glacier's sky names a violet dusk.)
const darkDefaults = Object.freeze({ top: '#161b25', bot: '#565d69', fog: '#4a515c' });

const isNum = (v) => typeof v === 'number' && Number.isFinite(v);
const isColour = (v) =>
  (typeof v === 'string' && /^#[0-9a-f]{6}$/i.test(v)) || (Number.isInteger(v) && v >= 0 && v <= 0xffffff);
const num = (v, d) => (isNum(v) ? v : d);
const colour = (v, d) => (isColour(v) ? v : d);

export function darkColours(sky) {
  const d = sky?.dark || {};
  return {
    top: colour(d.top, darkDefaults.top),
    bot: colour(d.bot, darkDefaults.bot),
    fog: colour(d.fog, darkDefaults.fog),
  };
}

function direction(v) {
  if (!v || v.length !== 3 || ![0, 1, 2].every((i) => isNum(v[i]))) return [...skyDefaults.sun];
  return Math.hypot(v[0], v[1], v[2]) > 0 ? [v[0], v[1], v[2]] : [...skyDefaults.sun];
}

function halfway(a, b) {
  return '#' + new Color(a).lerp(new Color(b), 0.5).getHexString();
}

// A complete copy of a world's sky record: every field the dressing reads is
// present and usable, so no light ever gets an undefined colour or intensity.
export function skyRecord(sky) {
  const s = sky || {};
  const top = colour(s.top, skyDefaults.top);
  const bot = colour(s.bot, skyDefaults.bot);
  const bloom = s.bloom || {};
  return {
    top,
    mid: colour(s.mid, halfway(top, bot)),
    bot,
    fog: colour(s.fog, skyDefaults.fog),
    near: num(s.near, skyDefaults.near),
    far: num(s.far, skyDefaults.far),
    sun: direction(s.sun),
    sunCol: colour(s.sunCol, skyDefaults.sunCol),
    sunI: num(s.sunI, skyDefaults.sunI),
    amb: num(s.amb, skyDefaults.amb),
    hemi: colour(s.hemi, top),
    hemiG: colour(s.hemiG, skyDefaults.hemiG),
    envTop: colour(s.envTop, top),
    envBot: colour(s.envBot, bot),
    exp: num(s.exp, skyDefaults.exp),
    bloom: { t: num(bloom.t, skyDefaults.bloom.t), s: num(bloom.s, skyDefaults.bloom.s) },
  };
}
