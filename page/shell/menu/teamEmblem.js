import { coloursClash } from '../../match/tables/coloursClash.js';
import { safeColour } from '../../present/dom.js';
import { motifFor } from './emblemMotifs.js';
import { contrast } from './teamAccent.js';

// A team's crest: the shield in the team's main colour (its away colour in
// the away variant), outlined in its second colour, with its motif on top.
// Drawn in a 100-unit design space centred on the image and scaled by 1.2
// at the standard 128 px.
export const emblemSize = 128; // px
const designScale = 1.2; // px per design unit at emblemSize

// The cache key: one image per team and variant.
export const emblemKey = (team, away = false) => `${team?.id ?? ''}${away ? 'a' : ''}`;

function shield(g) {
  g.beginPath();
  g.moveTo(-40, -46);
  g.lineTo(40, -46);
  g.lineTo(40, 6);
  g.quadraticCurveTo(38, 36, 0, 50);
  g.quadraticCurveTo(-38, 36, -40, 6);
  g.closePath();
}

// The outline is always the second colour. The motif is too, unless the
// field is painted in (nearly) that very colour, as many away colours and a
// few pale home colours are, where it would vanish: then the first of the
// team's other colours that stands out from the field, or failing all, the
// one that stands out most.
const minContrast = 1.8;
const standsOut = (field, c) => !coloursClash(field, c) && contrast(field, c) >= minContrast;

export function emblemColours(team, away = false) {
  const c1 = safeColour(team?.c1);
  const c2 = safeColour(team?.c2, '#ffffff');
  const field = away ? safeColour(team?.away, c2) : c1;
  const others = [c2, c1, safeColour(team?.away, c2)].filter((c) => c !== field);
  const ink = others.find((c) => standsOut(field, c))
    ?? others.reduce((best, c) => (contrast(field, c) > contrast(field, best) ? c : best), others[0] ?? c2);
  return { field, outline: c2, ink };
}

// A fresh canvas with the emblem, `size` px square; null where the page has
// no canvas (Node).
export function emblemCanvas(team, away = false, size = emblemSize) {
  const canvas = globalThis.document?.createElement?.('canvas');
  const g = canvas?.getContext?.('2d');
  if (!g) return null;
  canvas.width = canvas.height = size;
  const { field, outline, ink } = emblemColours(team, away);
  g.translate(size / 2, size / 2);
  const k = designScale * (size / emblemSize);
  g.scale(k, k);
  shield(g);
  g.fillStyle = field;
  g.fill();
  g.lineWidth = 5;
  g.lineJoin = 'round';
  g.strokeStyle = outline;
  g.stroke();
  motifFor(team?.icon)(g, ink, field);
  return canvas;
}

const cache = new Map();

// The emblem as an image address for markup, drawn once per team and
// variant; empty where nothing can be drawn.
export function emblemUrl(team, away = false) {
  const key = emblemKey(team, away);
  if (!cache.has(key)) {
    const canvas = emblemCanvas(team, away);
    if (!canvas) return '';
    cache.set(key, canvas.toDataURL());
  }
  return cache.get(key);
}
