import { duelWeaponChoices } from './tables/duelWeaponChoices.js';
import { duelPicks, roleOf } from './matchConfig.js';
import { roleOrder } from './tables/roleTable.js';

const skins = ['#f6d3b3', '#e8b98f', '#c98d5e', '#9c6238', '#6b4226', '#40271a'];
const hairColours = ['#16110d', '#3b2414', '#7a4a1e', '#c9a25a', '#d9d9d9', '#b3262a'];

// Who sits where. Returns per team the list of seats {role, player, index}
// (player the entry of the player list, index its place there, or null and
// -1 for a bot). Only a duel draws here: a bot side's one role.
export function seating(cfg, mode, size, rng) {
  const list = Array.isArray(cfg.players) ? cfg.players : cfg.player ? [{ ...cfg.player, team: 0 }] : [];
  const humans = [[], []];
  list.forEach((p, index) => {
    if (p) humans[p.team === 1 ? 1 : 0].push({ p, index });
  });
  const duel = mode === 'duel';
  const lone = mode === 'empty' || mode === 'tutorial';
  const seats = duel ? 1 : size;
  return [0, 1].map((team) => {
    const hs = humans[team];
    const count = lone ? 1 - team : Math.max(seats, hs.length);
    let roles;
    if (duel && hs.length === 0) roles = [rng.pick(roleOrder)];
    else {
      roles = hs.map((h) => roleOf(h.p.role));
      for (const r of roleOrder) if (!roles.includes(r)) roles.push(r);
    }
    // Seats beyond the five roles (more humans than seats never happens in
    // play) repeat the order rather than leaving a seat without a role.
    const out = [];
    for (let k = 0; k < count; k++) {
      const h = hs[k];
      out.push({ role: roles[k] ?? roleOrder[k % roleOrder.length], player: h?.p ?? null, index: h ? h.index : -1 });
    }
    return out;
  });
}

// A bot's look, drawn in this fixed order.
export function botLook(rng) {
  const skin = rng.pick(skins);
  const hair = rng.int(0, 5);
  const hairCol = rng.pick(hairColours);
  const build = rng.int(0, 2);
  const height = rng();
  const beard = rng() < 0.45;
  const body = rng() < 0.5 ? 'woman' : 'man';
  return { skin, hair, hairCol, build, height, beard, body };
}

// A duel bot's three distinct weapons: no shield, each drawn by removing an
// item from what is left.
export function botWeapons(rng) {
  const pool = duelWeaponChoices.filter((w) => w !== 'shield');
  const out = [];
  for (let i = 0; i < 3; i++) out.push(pool.splice(Math.floor(rng() * pool.length), 1)[0]);
  return out;
}

export const humanWeapons = (player, cfg) => duelPicks(player?.duelWeapons ?? cfg?.duelWeapons);
