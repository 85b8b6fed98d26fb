import { deepFreeze } from '../../base/deepFreeze.js';

// The numbers of the power-up rules, with their units. What each kind does
// lives in `powerupKinds`; this is the supply and the use around it.
export const powerupRules = deepFreeze({
  refill: [18, 32, 40], // s until a spot of tier 0, 1, 2 refills after its marble was taken
  rareOnUncommon: 0.2, // chance that a tier-1 spot offers a tier-2 kind instead
  featureExtra: 2, // extra entries of a featured kind in its tier's pool
  darkDim: 0.5, // `dim` above which a world counts as dark
  defaultRare: ['flight', 'invis', 'morph'], // the tier-2 queue, shuffled, of a world without its own
  kingTime: 420, // s of play before the Artifact King appears
  kingPing: 30, // s its map ping shows
  pullSpeed: 34, // m/s of a marble a thief pulls
  aimRange: 60, // m for power-ups that need an enemy in the crosshair
  aimCos: 0.9,
  aimLine: 0.4, // s the line to the target shows
  kingRange: 300, // m from the aim origin to the enemy Artifact's holder
  kingCos: 0.45,
  morphMarbleRange: 45, // m
  morphMarbleCos: 0.97,
  morphGroundRange: 30, // m
  morphMaterial: { colour: '#6f7c8c', roughness: 0.4, metalness: 0.5 },
  godBanner: 1.05, // s each count-down number shows
});
