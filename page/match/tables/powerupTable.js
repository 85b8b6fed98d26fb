import { deepFreeze } from '../../base/deepFreeze.js';

// The sixteen power-ups, in key order: the per-tier lists keep this order and
// the seeded picks index into them, so reordering rows changes every match.
// `tier` 0..3 is rarity; `color` the marble and its effects; `c2` a thin ring
// around a plain marble; `look` a special marble surface; `shape` "cube"
// instead of a sphere; `aim` 1 needs an enemy in the crosshair; `dark` 1 is
// only offered in dark worlds; `named` 1 puts it in the menu's first group.
const pu = (id, name, tier, color, named, more, desc) => ({ id, name, tier, color, named, ...more, desc });

export const powerupTable = deepFreeze({
  sudden: pu('sudden', 'Sudden Death', 3, '#8a0010', 1, { look: 'marbled', aim: 1 },
    'Freezes one chosen player for the rest of the game. Extremely rare.'),
  lightning: pu('lightning', 'Lightning', 1, '#cfe9ff', 1, { aim: 1 },
    'A blinding strike: 5 s of blindness and 20% of life. Enemies beside the target freeze for 1 s, except a captain.'),
  speed: pu('speed', 'Speed Burst', 0, '#ffe81f', 1, {},
    'A neon-yellow glow. The world seems to slow while you move about twice as fast for 5 s.'),
  wings: pu('wings', 'Wings', 1, '#ff9a2e', 1, {},
    'Temporary flight for 10 s, with an orange glow. Hold Space to rise.'),
  morph: pu('morph', 'Morph', 2, '#2f8fff', 1, { c2: '#e8c14a', look: 'fur' },
    'Changes one thing into something else: a power-up into another, or breakable ground into solid stone. Made with Architects in mind.'),
  invis: pu('invis', 'Invisibility', 2, '#d9dde2', 1, { c2: '#e8c14a' },
    'Makes you invisible for 8 s. Rare.'),
  teamfreeze: pu('teamfreeze', 'Team Freeze', 3, '#dff6ff', 1, { c2: '#ffffff', look: 'frost' },
    'Immobilises the entire enemy team for five full seconds, mechs included.'),
  king: pu('king', 'Artifact King', 3, '#141418', 1, { look: 'creature' },
    'If the enemy Artifact is in your line of sight, it teleports straight into your hands and wins the game.'),
  god: pu('god', 'Play God', 3, '#3f8dff', 1, { c2: '#ffffff', look: 'clouds' },
    'The world stops like a paused film for 8 s while you alone move. Left click a place to pull the level to you, or a player to drag them to you.'),
  toxin: pu('toxin', 'Toxin', 1, '#9a3fd6', 1, { c2: '#e8c14a', aim: 1 },
    "Slows the target's movements to a lurch for 6 s."),
  shield: pu('shield', 'Shield', 0, '#9fc4e8', 0, { shape: 'cube' },
    'A shield of defence. Stops one enemy attack.'),
  jump: pu('jump', 'Higher Jump', 0, '#c8f0b0', 0, {},
    'A slightly higher jump for 15 s.'),
  flight: pu('flight', 'Full-Game Flight', 3, '#ffc46a', 0, { c2: '#ffffff' },
    'Flight for the whole game. Very rare.'),
  blast: pu('blast', 'Green Blast', 1, '#3dff5a', 0, {},
    'The bright green one. Thrown: it explodes and blasts players off their feet.'),
  freeze: pu('freeze', 'Freeze', 1, '#bfe9f5', 0, { shape: 'cube', aim: 1 },
    'A full-body freeze: locks one player head to toe for 3 s.'),
  light: pu('light', 'Light', 0, '#fff6c8', 0, { dark: 1 },
    'Lights your way for 40 s once a level goes dark.'),
});

// Ids per tier, in table order (never sorted: the seeded pick indexes them).
export const powerupsByTier = deepFreeze(
  [0, 1, 2, 3].map((tier) => Object.keys(powerupTable).filter((id) => powerupTable[id].tier === tier)),
);

// Menu captions of the tiers.
export const tierCaptions = deepFreeze(['Everywhere', 'Uncommon', 'Rare', 'One per match, hard to reach']);
