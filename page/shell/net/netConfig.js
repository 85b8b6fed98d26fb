import { roleLoadouts } from '../../match/tables/roleLoadouts.js';
import { roleTable } from '../../match/tables/roleTable.js';
import { duelWeaponChoices } from '../../match/tables/duelWeaponChoices.js';
import { shopItems } from '../../match/tables/shopItems.js';
import { teamTable } from '../../match/tables/teamTable.js';
import { safeColour } from '../../present/dom.js';
import { launchWorldId } from '../../worlds/worldCatalogue.js';

// A match configuration as both computers will run it. The joiner's player
// record and, on the joiner, the host's whole "cfg" came over the network:
// each field is taken only in a form this build knows, so a hostile or
// garbled record cannot break either copy, put markup in a name, or make
// the two copies run different matches. Both sides pass the config through
// here, so they start from the same record.

const nameMax = 18;
const teamNameMax = 40;
const seedMax = 1e9;
const itemTypes = new Map(shopItems.map((i) => [i.id, i.type]));

const text = (v, max, fallback) => {
  const s = typeof v === 'string' ? v.trim().slice(0, max) : '';
  return s || fallback;
};
const oneOf = (v, list, fallback) => (list.includes(v) ? v : fallback);
const number = (v, lo, hi, fallback) => (typeof v === 'number' && Number.isFinite(v) ? Math.min(hi, Math.max(lo, v)) : fallback);
const whole = (v, lo, hi, fallback) => (Number.isInteger(v) && v >= lo && v <= hi ? v : fallback);
const item = (v, type) => (typeof v === 'string' && itemTypes.get(v) === type ? v : null);

export function checkedLook(look) {
  const l = look && typeof look === 'object' ? look : {};
  const wskins = {};
  for (const weapon of duelWeaponChoices) {
    if (l.wskins && Object.hasOwn(l.wskins, weapon) && /^#[0-9a-fA-F]{6}$/.test(l.wskins[weapon])) wskins[weapon] = l.wskins[weapon];
  }
  return {
    skin: safeColour(l.skin, '#c98d5e'),
    hair: whole(l.hair, 0, 5, 1),
    hairCol: safeColour(l.hairCol, '#3b2414'),
    build: whole(l.build, 0, 2, 1),
    height: number(l.height, 0, 1, 0.5),
    beard: l.beard === true,
    body: oneOf(l.body, ['man', 'woman'], 'man'),
    armor: item(l.armor, 'armor'),
    extra: item(l.extra, 'extra'),
    companion: item(l.companion, 'companion'),
    cut: item(l.cut, 'cut'),
    wskins,
  };
}

export function checkedPlayer(p, team) {
  const r = p && typeof p === 'object' ? p : {};
  const role = Object.hasOwn(roleTable, r.role) ? r.role : 'captain';
  const duel = Array.isArray(r.duelWeapons) ? [...new Set(r.duelWeapons.filter((w) => duelWeaponChoices.includes(w)))] : [];
  return {
    name: text(r.name, nameMax, 'Player'),
    role,
    weapons: [...roleLoadouts[role]],
    duelWeapons: duel.length === 3 ? duel : ['knives', 'gun', 'rope'],
    look: checkedLook(r.look),
    banner: teamTable.some((t) => t.id === r.banner) ? r.banner : teamTable[0].id,
    team: team === 1 ? 1 : 0,
  };
}

// A team record as it arrived: the table's row of that id (or the side's
// default row) with the name and colours it carries, where they are text
// and #rrggbb.
export function checkedTeam(t, side) {
  const r = t && typeof t === 'object' ? t : {};
  const base = teamTable.find((row) => row.id === r.id) ?? teamTable[side === 1 ? 1 : 0];
  return {
    ...base,
    name: text(r.name, teamNameMax, base.name),
    c1: safeColour(r.c1, base.c1),
    c2: safeColour(r.c2, base.c2),
    away: safeColour(r.away, base.away),
    ...(base.gem || r.gem ? { gem: safeColour(r.gem, base.gem ?? base.c1) } : {}),
  };
}

// The checked config, or null when it cannot be played the same on both
// computers: without a seed of its own a match would draw a fresh one.
export function checkedConfig(cfg) {
  const c = cfg && typeof cfg === 'object' ? cfg : {};
  if (!whole(c.seed, 1, seedMax, 0)) return null;
  const teams = Array.isArray(c.teams) ? c.teams : [];
  const players = Array.isArray(c.players) ? c.players.slice(0, 2) : [];
  if (players.length !== 2) return null;
  return {
    mode: c.mode === 'duel' ? 'duel' : 'custom',
    net: true,
    world: launchWorldId(c.world),
    size: whole(c.size, 1, 5, 5),
    diff: oneOf(c.diff, ['easy', 'medium', 'hard'], 'medium'),
    teams: [checkedTeam(teams[0], 0), checkedTeam(teams[1], 1)],
    away: [false, Array.isArray(c.away) && c.away[1] === true],
    players: players.map((p) => checkedPlayer(p, p?.team)),
    seed: c.seed,
  };
}
