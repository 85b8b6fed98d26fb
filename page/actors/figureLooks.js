import { MeshBasicMaterial, MeshStandardMaterial } from 'three';
import { clamp } from '../base/math.js';

// The block figure's proportions, colour slots and materials for one look.

export const figureWidths = Object.freeze([0.88, 1, 1.16]); // x and z factor by build 0, 1, 2
export const figureScale = (look = {}) => {
  const h = Number.isFinite(look.height) ? clamp(look.height, 0, 1) : 0.5;
  return 0.92 + 0.16 * h;
};
export const figureWidth = (look = {}) => figureWidths[look.build] ?? 1;

// Colour slots a box is painted with; the look fills them per figure.
export const SLOTS = ['suit', 'skin', 'hair', 'eye', 'plate', 'trim', 'team', 'accent', 'gold', 'horn', 'fur',
  'leather', 'steel', 'wing', 'glowTeam', 'glowAccent', 'wpn', 'wood', 'brass', 'grip', 'prong', 'feather', 'down'];
export const SLOT = Object.fromEntries(SLOTS.map((s, i) => [s, i]));
const GLOWS = new Set(['glowTeam', 'glowAccent', 'prong']);
const METALS = new Set(['gold', 'steel', 'wpn', 'brass']);

// Per-figure materials, so invisibility can fade one figure alone.
export function figureMaterials() {
  return {
    matte: new MeshStandardMaterial({ vertexColors: true, metalness: 0.05, roughness: 0.78 }),
    shiny: new MeshStandardMaterial({ vertexColors: true, metalness: 0.75, roughness: 0.32 }),
    glow: new MeshBasicMaterial({ vertexColors: true }),
  };
}

// Which merged mesh a slot goes to; dragon and gilded plate shine.
export function finishOf(slot, look) {
  if (GLOWS.has(slot)) return 'glow';
  if (METALS.has(slot)) return 'shiny';
  if (slot === 'plate' && (look.armor === 'a_dragon' || look.armor === 'a_gilded')) return 'shiny';
  return 'matte';
}

// The colours of the slots (#rrggbb) for one look.
export function paletteOf(look) {
  const c1 = look.c1 ?? '#8a8f98';
  const c2 = look.c2 ?? '#d4dae4';
  const p = {
    suit: '#23272f', skin: look.skin ?? '#c98d5e', hair: look.hairCol ?? '#16110d', eye: '#101216',
    plate: c1, trim: c2, team: c1, accent: c2, gold: '#f5c542', horn: '#ece5d2', fur: '#f6f3ec',
    leather: '#5e4128', steel: '#c9d0d8', wing: '#f4f4f6', glowTeam: c1, glowAccent: c2, wpn: '#8a93a6',
    wood: '#5a3d24', brass: '#b08d57', grip: '#2a2520', prong: '#8fd0ff', feather: '#fff6e6', down: '#e9c98f',
  };
  if (look.armor === 'a_dragon') p.trim = '#121214';
  else if (look.armor === 'a_gilded') p.plate = '#f5c542';
  else if (look.armor === 'a_diver') p.plate = '#1c2a38';
  else if (look.armor === 'a_fur') p.trim = '#f6f3ec';
  return p;
}

