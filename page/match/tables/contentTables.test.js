import { test } from 'node:test';
import assert from 'node:assert/strict';
import { teamTable, teamFor } from './teamTable.js';
import { neutralTeams } from './neutralTeams.js';
import { roleTable, roleOrder } from './roleTable.js';
import { weaponTable } from './weaponTable.js';
import { roleLoadouts } from './roleLoadouts.js';
import { duelWeaponChoices } from './duelWeaponChoices.js';
import { powerupTable, powerupsByTier, tierCaptions } from './powerupTable.js';
import { mechTable } from './mechTable.js';
import { shopItems, shopCategories } from './shopItems.js';
import { bodyCuts } from './bodyCuts.js';
import { difficultyTable, difficultyFor } from './difficultyTable.js';
import { matchRules } from './matchRules.js';
import { coloursClash } from './coloursClash.js';
import { defaultTeamId } from '../../shell/saveDefaults.js';

const hex = /^#[0-9a-f]{6}$/;
const motifs = ['wing', 'hood', 'star', 'cloud', 'bolt', 'flake', 'pillar', 'fang',
  'crown', 'talon', 'mask', 'tower', 'swirl', 'eye', 'axe', 'target'];

test('team table: order, flags, motifs and colours', () => {
  assert.equal(teamTable.length, 16);
  assert.equal(teamTable[0].id, 'ravens', 'saved records name row 0 by this id');
  assert.equal(defaultTeamId, teamTable[0].id);
  const ids = teamTable.map((t) => t.id);
  assert.equal(new Set(ids).size, 16);
  for (const id of ids) assert.match(id, /^[a-z]+$/);
  assert.deepEqual(teamTable.map((t) => t.core === 1), ids.map((_, i) => i < 5));
  assert.equal(teamTable.filter((t) => t.given === 1).length, 7);
  assert.deepEqual(teamTable.map((t) => t.icon).sort(), [...motifs].sort());
  for (const t of teamTable) {
    assert.ok(t.name, t.id);
    for (const key of ['c1', 'c2', 'away']) assert.match(t[key], hex, `${t.id}.${key}`);
    if ('gem' in t) assert.match(t.gem, hex, `${t.id}.gem`);
  }
  // Our own content rule: any two teams can meet in their home colours.
  for (let i = 0; i < 16; i++) {
    for (let j = i + 1; j < 16; j++) {
      assert.ok(!coloursClash(teamTable[i].c1, teamTable[j].c1), `${ids[i]} / ${ids[j]}`);
    }
  }
});

test('kits: four teams, one to three of the worlds white, city and silver', () => {
  const kitted = teamTable.filter((t) => t.kits);
  assert.equal(kitted.length, 4);
  for (const t of kitted) {
    const worlds = Object.keys(t.kits);
    assert.ok(worlds.length >= 1 && worlds.length <= 3, t.id);
    for (const w of worlds) {
      assert.ok(['white', 'city', 'silver'].includes(w), `${t.id} ${w}`);
      const kit = t.kits[w];
      assert.match(kit.c1, hex);
      assert.ok(kit.wear, `${t.id} ${w} wear`);
      if ('gem' in kit) assert.match(kit.gem, hex);
    }
  }
});

test('teamFor falls back to row 0 for unknown ids', () => {
  assert.equal(teamFor(teamTable[3].id), teamTable[3]);
  for (const id of [undefined, null, '', 'RAVENS', 'nobody', 'toString']) assert.equal(teamFor(id), teamTable[0], String(id));
});

test('neutral teams', () => {
  assert.deepEqual(neutralTeams.map((t) => [t.name, t.c1, t.c2, t.gem, t.gemName]), [
    ['Team Alpha', '#1f6fe0', '#c9d6ea', '#3f8dff', 'shimmering blue gem'],
    ['Team Beta', '#d8231c', '#f0c9c0', '#ff3a30', 'sparkling red gem'],
  ]);
});

test('roles, weapons and loadouts refer to each other', () => {
  assert.deepEqual(roleOrder, ['captain', 'architect', 'thief', 'shield', 'fighter']);
  assert.deepEqual(Object.keys(roleTable), roleOrder);
  assert.deepEqual(Object.keys(roleLoadouts), roleOrder);
  for (const id of roleOrder) {
    const r = roleTable[id];
    assert.equal(r.id, id);
    for (const key of ['name', 'rmb', 'q', 'blurb', 'rmbDesc', 'qDesc', 'lore']) assert.ok(r[key], `${id}.${key}`);
    for (const key of ['life', 'speed', 'notes', 'rmbCd', 'qCd']) assert.ok(Number.isFinite(r[key]), `${id}.${key}`);
    for (const w of roleLoadouts[id]) assert.ok(Object.hasOwn(weaponTable, w), `${id} carries ${w}`);
  }
  assert.deepEqual(roleOrder.filter((id) => roleTable[id].doubleJump), ['thief']);
  assert.deepEqual(roleLoadouts.architect, ['knives', 'dynamite', 'rope'], 'first is in hand, then the swap order');

  assert.deepEqual(Object.keys(weaponTable),
    ['knives', 'rope', 'dynamite', 'gun', 'bow', 'shield', 'stun', 'armguards', 'punch']);
  for (const [id, w] of Object.entries(weaponTable)) {
    assert.equal(w.id, id);
    for (const value of Object.values(w)) assert.notEqual(value, undefined, `${id} has no empty columns`);
  }
  assert.ok(!('dmg' in weaponTable.shield) && !('cd' in weaponTable.shield));
  assert.deepEqual(duelWeaponChoices, ['knives', 'rope', 'dynamite', 'gun', 'bow', 'shield']);
  for (const w of duelWeaponChoices) assert.ok(Object.hasOwn(weaponTable, w));
});

test('power-ups keep their key order in the tier lists', () => {
  assert.deepEqual(Object.keys(powerupTable), ['sudden', 'lightning', 'speed', 'wings', 'morph', 'invis',
    'teamfreeze', 'king', 'god', 'toxin', 'shield', 'jump', 'flight', 'blast', 'freeze', 'light']);
  assert.deepEqual(powerupsByTier, [
    ['speed', 'shield', 'jump', 'light'],
    ['lightning', 'wings', 'toxin', 'blast', 'freeze'],
    ['morph', 'invis'],
    ['sudden', 'teamfreeze', 'king', 'god', 'flight'],
  ]);
  const all = Object.values(powerupTable);
  assert.equal(all.filter((p) => p.named === 1).length, 10);
  assert.deepEqual(all.filter((p) => p.aim).map((p) => p.id), ['sudden', 'lightning', 'toxin', 'freeze']);
  assert.deepEqual(all.filter((p) => p.dark).map((p) => p.id), ['light']);
  assert.deepEqual(all.filter((p) => p.shape === 'cube').map((p) => p.id), ['shield', 'freeze']);
  for (const p of all) {
    assert.match(p.color, hex, p.id);
    if ('c2' in p) assert.match(p.c2, hex, p.id);
    assert.ok(p.name && p.desc, p.id);
  }
  assert.equal(tierCaptions.length, 4);
});

test('mechs: ten flyers, each weapon with the distance column of its type', () => {
  const distance = { rocket: 'radius', slam: 'radius', gun: 'range', rail: 'range', melee: 'reach' };
  assert.deepEqual(mechTable.map((m) => m.name), Array.from({ length: 10 }, (_, i) => `Mech ${i + 1}`));
  for (const m of mechTable) {
    assert.equal(m.fly, 1, m.name);
    assert.ok(m.chest >= 0 && m.chest <= 4 && Number.isInteger(m.chest), m.name);
    assert.match(m.eye, hex);
    assert.deepEqual(Object.keys(m.w).sort(), ['cd', 'dmg', distance[m.w.t], 't'].sort(), m.name);
  }
  assert.deepEqual(mechTable.filter((m) => m.jaws).map((m) => m.name), ['Mech 4']);
});

test('shop: ids carry their type prefix, categories in tab order', () => {
  const prefix = { armor: 'a_', extra: 'x_', companion: 'c_', wskin: 'w_', cut: 'g_', victory: 'v_' };
  assert.deepEqual(Object.keys(shopCategories), Object.keys(prefix));
  assert.deepEqual(Object.values(shopCategories),
    ['Armor sets', 'Avatar extras', 'Companions', 'Weapon skins', 'Artifact cuts', 'Victory effects']);
  assert.equal(shopItems.length, 22);
  assert.equal(new Set(shopItems.map((i) => i.id)).size, 22);
  const counts = {};
  for (const i of shopItems) {
    assert.ok(i.id.startsWith(prefix[i.type]), i.id);
    assert.ok(Number.isInteger(i.price) && i.price > 0, i.id);
    counts[i.type] = (counts[i.type] ?? 0) + 1;
    if (i.type === 'wskin') {
      assert.ok(Object.hasOwn(weaponTable, i.weapon), i.id);
      assert.match(i.color, hex, i.id);
    } else {
      assert.ok(!('weapon' in i) && !('color' in i), i.id);
    }
  }
  assert.deepEqual(counts, { armor: 4, extra: 4, companion: 2, wskin: 6, cut: 3, victory: 3 });
  // Skins are sold for exactly the six duel weapons.
  assert.deepEqual(shopItems.filter((i) => i.weapon).map((i) => i.weapon), duelWeaponChoices);
});

test('difficulty rows and the medium default', () => {
  assert.deepEqual(Object.keys(difficultyTable), ['easy', 'medium', 'hard']);
  assert.deepEqual(Object.values(difficultyTable).map((d) => d.name), ['Easy', 'Medium', 'Hard']);
  assert.equal(difficultyFor('hard'), difficultyTable.hard);
  for (const id of [undefined, null, '', 'HARD', 'insane', 'toString', '__proto__']) {
    assert.equal(difficultyFor(id), difficultyTable.medium, String(id));
  }
});

test('small lists and rule constants', () => {
  assert.deepEqual(bodyCuts, ['Slim', 'Medium', 'Broad']);
  assert.deepEqual(matchRules.stages, [120, 240, 360]);
  assert.equal(matchRules.slots, 3);
});

test('every table is frozen to the leaves', () => {
  const tables = { teamTable, neutralTeams, roleTable, roleOrder, weaponTable, roleLoadouts, duelWeaponChoices,
    powerupTable, powerupsByTier, tierCaptions, mechTable, shopItems, shopCategories, bodyCuts, difficultyTable, matchRules };
  const walk = (value, path) => {
    if (value === null || typeof value !== 'object') return;
    assert.ok(Object.isFrozen(value), path);
    for (const [k, v] of Object.entries(value)) walk(v, `${path}.${k}`);
  };
  for (const [name, table] of Object.entries(tables)) walk(table, name);
  assert.throws(() => { teamTable[0].kits.city.c1 = '#000000'; }, TypeError);
  assert.throws(() => { matchRules.stages.push(480); }, TypeError);
});
