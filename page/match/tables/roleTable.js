import { deepFreeze } from '../../base/deepFreeze.js';

// The five roles. `life` is maximum life; `speed` m/s running on foot;
// `notes` the pay for a quick-match win in the role; `rmb` and `q` name the
// skills on the right mouse button and Q, `rmbCd`/`qCd` their cool-downs in s
// after a successful use; `doubleJump` allows one jump in the air. `lore` is
// the short gear text the loadout screen shows above the role's weapons.
const role = (id, name, life, speed, notes, rmb, rmbCd, q, qCd, texts, extra) => ({
  id, name, life, speed, notes, rmb, rmbCd, q, qCd, ...texts, ...extra,
});

export const roleTable = deepFreeze({
  captain: role('captain', 'Captain', 110, 7.5, 150, 'Rally', 14, 'Mark', 10, {
    blurb: 'Reads the field, gives the orders, starts with the Artifact.',
    rmbDesc: 'Heal and speed up teammates within 12 m.',
    qDesc: 'Mark the enemy you are looking at: seen through walls, takes 20% more damage.',
    lore: 'A pair of balanced knives and nothing to slow the hands. A captain carries the Artifact, not an arsenal.',
  }),
  architect: role('architect', 'Architect', 90, 7.5, 130, 'Build', 5, 'Demolish', 9, {
    blurb: 'Changes the world on the spot in favour of the team.',
    rmbDesc: 'Raise a wall, or bridge a gap when aiming over open air.',
    qDesc: 'Collapse the ground ahead.',
    lore: 'Knives for close work, dynamite for the ground and a rope for the ledges the dynamite leaves behind.',
  }),
  thief: role('thief', 'Thief', 85, 9, 120, 'Pickpocket', 6, 'Pull', 8, {
    blurb: 'Speed and hands. Fastest, with a double jump.',
    rmbDesc: 'Steal a power-up from an enemy in reach.',
    qDesc: 'Pull a distant power-up to you.',
    lore: 'One light stun gun. A thief wins by being gone before the target has its feet back.',
  }, { doubleJump: 1 }),
  shield: role('shield', 'Shield', 150, 6.5, 110, 'Barrier', 0, 'Potion', 10, {
    blurb: 'Protects the others. Most life, slowest.',
    rmbDesc: 'Hold to cross forearms for a blue barrier. Left-click while holding splits it onto a teammate.',
    qDesc: 'Throw a potion that heals a teammate.',
    lore: 'A small shield strapped to the forearm: it punches, and it turns blows aside while it does.',
  }),
  fighter: role('fighter', 'Fighter', 125, 7.5, 100, 'Charge', 8, 'Throw', 10, {
    blurb: 'Brawn and power. Takes others down.',
    rmbDesc: 'Charge forward and slam.',
    qDesc: 'Grab an enemy in reach and throw them.',
    lore: 'Spiked armguards for the heavy blows, and knives for whoever keeps running.',
  }),
});

// The order in which roles fill a team's seats.
export const roleOrder = deepFreeze(['captain', 'architect', 'thief', 'shield', 'fighter']);
