import { mechTable } from '../../page/match/tables/mechTable.js';
import { roleOrder } from '../../page/match/tables/roleTable.js';
import { teamTable } from '../../page/match/tables/teamTable.js';
import { weaponTable } from '../../page/match/tables/weaponTable.js';
import { actorSubject, avatarSubject, mechSubject, petSubject, pose } from './gallerySubjects.js';

// The sheets the gallery draws, by name. A sheet is a grid of cells; a cell
// names a subject (made on first use and shared by later cells of the
// sheet), the direction it is seen from, a label and the time (s) it is
// drawn at. Cells of one subject come in time order, so a row of them is a
// strip of its motion.

const FRONT = [0, 0.12, -1];
const BACK = [0, 0.15, 1];
const SIDE = [1, 0.12, 0]; // from the character's right
const QUARTER = [0.65, 0.2, -1];
const person = { y: 0.98, size: 2.15 };
const close = { y: 1.2, size: 1.25 };

const teams = [teamTable[0], teamTable[1], teamTable[3]];
const weaponIds = Object.keys(weaponTable);
// A world that hands out no gear of its own.
const plainWorld = 'tutorial';

const lookOf = (body, over = {}) => ({
  body, c1: teams[0].c1, c2: teams[0].c2, build: 1, height: 0.5, role: 'fighter', world: plainWorld, ...over,
});

const cell = (s, view, label, at = 1.5, fit = person) => ({ s, view, label, at, fit });
const sheet = (cols, w, h, cells) => ({ cols, w, h, cells });

function gear(body, role) {
  const cells = [];
  for (const team of teams) {
    const s = () => avatarSubject(lookOf(body, { role, c1: team.c1, c2: team.c2 }), pose({ weapon: null }));
    cells.push(cell(s, FRONT, `${team.id} front`), cell(s, BACK, `${team.id} back`));
  }
  return sheet(6, 220, 360, cells);
}

function weapons(body) {
  const cells = [];
  for (const id of weaponIds) {
    cells.push(cell(() => avatarSubject(lookOf(body), pose({ weapon: id })), QUARTER, `${id} held`));
  }
  for (const id of weaponIds) {
    const attack = (t) => pose({ weapon: id, atk: 1 - ((t * 1.5) % 1) });
    cells.push(cell(() => avatarSubject(lookOf(body), attack), SIDE, `${id} attack`, 1.5 + 0.33));
  }
  for (const id of weaponIds) cells.push(cell(() => avatarSubject(lookOf(body), pose({ weapon: id })), QUARTER, `${id} close`, 1.5, close));
  return sheet(weaponIds.length, 170, 300, cells);
}

const clamp = (x, a, b) => Math.min(b, Math.max(a, x));
const motions = {
  walk: () => pose({ speed: 1.8 }),
  run: () => pose({ speed: 7 }),
  jump: (t) => pose({ grounded: false, vy: clamp(9 - 22 * Math.max(0, t - 1.9), -13, 9) }),
  swim: () => pose({ mode: 'swim', grounded: false, speed: 3 }),
  fly: () => pose({ fly: true, wings: true, grounded: false, speed: 8 }),
};

function motion(body) {
  const cells = [];
  for (const [name, state] of Object.entries(motions)) {
    const s = () => avatarSubject(lookOf(body), state);
    for (let i = 0; i < 6; i++) cells.push(cell(s, SIDE, `${name} ${i}`, 2 + 0.2 * i));
  }
  const board = () => actorSubject(lookOf(body), 'board');
  for (let i = 0; i < 6; i++) cells.push(cell(board, i < 3 ? FRONT : SIDE, `board ${i}`, 2 + 0.2 * i, { y: 1.2, size: 2.4 }));
  return sheet(6, 200, 300, cells);
}

const cosmeticLooks = {
  x_cape: { extra: 'x_cape' },
  x_wings: { extra: 'x_wings' },
  x_horns: { extra: 'x_horns' },
  x_ears: { extra: 'x_ears' },
  a_fur: { armor: 'a_fur' },
  a_diver: { armor: 'a_diver' },
  snow: { finish: 'snow' },
  swim: { finish: 'swim' },
  captain: { role: 'captain' },
};

function cosmetics(body) {
  const cells = [];
  const views = [[FRONT, 'front'], [BACK, 'back'], [SIDE, 'side']];
  for (const [view, side] of views) {
    for (const [name, over] of Object.entries(cosmeticLooks)) {
      cells.push(cell(() => avatarSubject(lookOf(body, over), pose({ speed: side === 'side' ? 5 : 0 })), view, `${name} ${side}`));
    }
  }
  const pw = (grounded) => () => avatarSubject(lookOf(body, { extra: 'x_wings' }),
    pose({ wings: true, fly: !grounded, grounded, speed: grounded ? 0 : 8 }));
  cells.push(cell(pw(true), BACK, 'power wings ground'), cell(pw(false), BACK, 'power wings air'),
    cell(pw(false), SIDE, 'power wings side'));
  return sheet(Object.keys(cosmeticLooks).length, 180, 300, cells);
}

const head = { y: 1.62, size: 0.5 };
function heads(body) {
  const cells = [];
  for (const [view, side] of [[FRONT, 'front'], [SIDE, 'side']]) {
    for (const name of ['captain', 'x_horns', 'x_ears', 'snow', 'a_fur']) {
      cells.push(cell(() => avatarSubject(lookOf(body, cosmeticLooks[name]), pose()), view, `${name} ${side}`, 1.5, head));
    }
  }
  return sheet(5, 220, 220, cells);
}

function mounts(body) {
  const look = lookOf(body, { c1: teams[1].c1, c2: teams[1].c2 });
  const board = () => actorSubject(look, 'board');
  const pod = () => actorSubject(look, 'dragon', { pod: true, turn: 0.6 });
  const dragon = () => actorSubject(look, 'dragon', { turn: 0.4 });
  const rider = (s) => s.actor.body;
  return sheet(4, 320, 280, [
    cell(board, SIDE, 'board side', 1.5, null), cell(board, QUARTER, 'board quarter', 1.5, null),
    cell(pod, SIDE, 'pod side', 1.5, null), { ...cell(pod, [0.6, 0.5, -1], 'pod rider', 1.5, null), focus: rider },
    cell(dragon, SIDE, 'dragon side', 1.5, null), cell(dragon, [0.6, 0.6, 1], 'dragon behind', 1.5, null),
    { ...cell(dragon, [1, 0.3, 0], 'dragon rider', 1.5, null), focus: rider },
    { ...cell(dragon, [0.5, 0.3, -1], 'rider front', 1.5, null), focus: rider },
  ]);
}

function machines() {
  const cells = [];
  for (const i of [0, 2, 3, 4, 6, 7]) {
    const rec = mechTable[i];
    cells.push(cell(() => mechSubject(rec, teams[0].c1, teams[0].c2), QUARTER, `${rec.name} stand`, 1.5, null));
    cells.push(cell(() => mechSubject(rec, teams[0].c1, teams[0].c2, { speed: 8, attack: true }), SIDE, `${rec.name} walk`, 1.7, null));
  }
  for (const id of ['c_falcon', 'c_tiger']) {
    cells.push(cell(() => petSubject(id), QUARTER, `${id}`, 1.5, null), cell(() => petSubject(id), SIDE, `${id} side`, 1.6, null));
  }
  return sheet(4, 280, 280, cells);
}

function blockExtras() {
  const cells = [];
  for (const armor of ['a_dragon', 'a_gilded', 'a_diver', 'a_fur']) {
    const s = () => avatarSubject(lookOf('man', { armor }), pose());
    cells.push(cell(s, FRONT, `${armor} front`), cell(s, BACK, `${armor} back`));
  }
  for (let hair = 0; hair < 6; hair++) {
    const s = () => avatarSubject(lookOf('man', { hair, skin: '#8d5a3b', hairCol: '#a0522d' }), pose());
    cells.push(cell(s, QUARTER, `hair ${hair}`, 1.5, close));
  }
  for (const build of [0, 2]) {
    cells.push(cell(() => avatarSubject(lookOf('man', { build, height: build / 2 }), pose()), FRONT, `build ${build}`));
  }
  return sheet(8, 180, 300, cells);
}

// Character sheets for one body, or for the block figure (`block-` names).
export function sheetsFor(prefix, body, block) {
  const out = {};
  for (const role of roleOrder) out[`${prefix}gear-${role}`] = () => gear(body, role);
  out[`${prefix}weapons`] = () => weapons(body);
  out[`${prefix}motion`] = () => motion(body);
  out[`${prefix}cosmetics`] = () => cosmetics(body);
  out[`${prefix}mounts`] = () => mounts(body);
  out[`${prefix}heads`] = () => heads(body);
  if (block) out.block_armour = blockExtras;
  return out;
}

export { machines };
