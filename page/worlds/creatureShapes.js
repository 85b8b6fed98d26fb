import { creatureTable } from './creatureTable.js';

// The meshed parts of each beast kind as composed-shape recipes
// [primitives, blend radius, options], or null where a kind has no such
// part. Plain data and no three.js: the page's mesher and a worker both
// read it, so both mesh the same parts.

// Two limbs, hip → knee (set back by n) → ankle, and a foot pointing forward.
const legChain = ({ a, b, c, foot, n }) => [
  ['l', 0, 0.06, 0, 0, -0.5, -n, a, b],
  ['l', 0, -0.5, -n, 0, -0.93, 0.02, b, c],
  ['e', 0, -0.955, 0.07, foot[0], foot[1], foot[2]],
];

const SABRE = [
  ['l', 0, 0, 0, 0, -0.2, 0.03, 0.036, 0.028],
  ['l', 0, -0.2, 0.03, 0, -0.38, -0.02, 0.028, 0.006],
];
const TUSK = [
  ['l', 0.16, 1, 1.2, 0.3, 0.55, 1.6, 0.06, 0.05],
  ['l', 0.3, 0.55, 1.6, 0.27, 0.48, 2.1, 0.05, 0.036],
  ['l', 0.27, 0.48, 2.1, 0.1, 0.74, 2.48, 0.036, 0.012],
];

const DRAGON = Object.freeze({
  segment: [[
    ['l', 0, 0, -0.1, 0, 0, 1.1, 1, 1],
    ['l', 0, 0.8, 0.2, 0, 1.75, -0.1, 0.22, 0.03],
    ['l', 0, 0.8, 0.75, 0, 1.6, 0.5, 0.2, 0.03],
  ], 0.3, { fur: 0.07, freq: 3.5, cell: 0.07, seed: 9 }],
  head: [[
    ['e', 0, 0, 0.4, 0.95, 0.8, 1.2],
    ['l', 0, -0.05, 1.2, 0, -0.15, 2.6, 0.62, 0.36],
    ['l', 0.5, 0.55, 0.1, 0.95, 1.7, -1.5, 0.2, 0.03],
    ['l', -0.5, 0.55, 0.1, -0.95, 1.7, -1.5, 0.2, 0.03],
    ['l', 0.7, 0.2, 0.2, 1.5, 0.5, -1, 0.14, 0.03],
    ['l', -0.7, 0.2, 0.2, -1.5, 0.5, -1, 0.14, 0.03],
    ['e', 0.55, 0.42, 1.25, 0.2, 0.16, 0.26],
    ['e', -0.55, 0.42, 1.25, 0.2, 0.16, 0.26],
  ], 0.25, { fur: 0.05, freq: 4, cell: 0.07, seed: 10 }],
  jaw: [[['l', 0, 0, 0, 0, -0.1, 2.3, 0.42, 0.24]], 0.2, { cell: 0.07 }],
});

export const creatureKinds = Object.freeze(['bear', 'wolf', 'tiger', 'mammoth', 'dragon']);

// Grid step of the coarse parts over the fine ones: the frozen beasts are
// seen through tens of metres of ice and never up close.
export const coarseCell = 1.8;

function coarsened(recipes) {
  const out = {};
  for (const [name, r] of Object.entries(recipes)) {
    out[name] = r && [r[0], r[1], { ...r[2], cell: coarseCell * (r[2].cell ?? 0.022) }];
  }
  return out;
}

// kind → { part name: recipe | null }, coarser when `coarse`; null for an
// unknown kind.
export function creatureShapes(kind, coarse = false) {
  const fine = fineShapes(kind);
  return fine && coarse ? coarsened(fine) : fine;
}

function fineShapes(kind) {
  if (kind === 'dragon') return DRAGON;
  const T = creatureTable[kind];
  if (!T) return null;
  return {
    body: [T.body, T.k, { fur: T.fur, freq: T.freq, seed: kind.length }],
    leg: [legChain(T.leg), 0.08, { fur: 0.8 * T.fur, freq: T.freq, seed: 5, cell: 0.018 }],
    jaw: T.jaw ? [T.jaw, 0.05, { cell: 0.012 }] : null,
    sabre: T.sabres ? [SABRE, 0.03, { cell: 0.008 }] : null,
    tusk: T.tusks ? [TUSK, 0.05, { cell: 0.014 }] : null,
  };
}
