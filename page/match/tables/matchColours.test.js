import { test } from 'node:test';
import assert from 'node:assert/strict';
import { hexToHsl } from './hexToHsl.js';
import { coloursClash } from './coloursClash.js';
import { matchColours } from './matchColours.js';
import { teamTable } from './teamTable.js';

const near = (a, b, what) => assert.ok(Math.abs(a - b) < 1e-9, `${what}: ${a} ≠ ${b}`);

test('hexToHsl', () => {
  const cases = [
    ['#ff0000', 0, 1, 0.5],
    ['#00ff00', 1 / 3, 1, 0.5],
    ['#0000ff', 2 / 3, 1, 0.5],
    ['#ff00ff', 5 / 6, 1, 0.5], // red largest with blue above green: the hue wraps below 1
    ['#336699', 7 / 12, 0.5, 0.4],
    ['#ffffff', 0, 0, 1], // grey at the ends: no 0 / 0
    ['#000000', 0, 0, 0],
    ['#808080', 0, 0, 128 / 255],
  ];
  for (const [colour, h, s, l] of cases) {
    const hsl = hexToHsl(colour);
    near(hsl.h, h, `${colour} h`);
    near(hsl.s, s, `${colour} s`);
    near(hsl.l, l, `${colour} l`);
  }
  const out = { h: 9, s: 9, l: 9 };
  assert.equal(hexToHsl('#000000', out), out);
  assert.deepEqual(out, { h: 0, s: 0, l: 0 });
});

test('coloursClash', () => {
  const cases = [
    ['the same colour', '#c21f32', '#c21f32', true],
    ['near hues across red', '#ff0010', '#ff1000', true],
    ['red and blue', '#ff0000', '#0000ff', false],
    ['same hue, far lightness', '#4d0000', '#ff9999', false],
    ['hues just under .07 apart', '#ff0000', '#ff6a00', true],
    ['hues just over .07 apart', '#ff0000', '#ff6c00', false],
    ['grey on grey of different hues', '#6b7280', '#80726b', true],
    ['greys far apart in lightness', '#202020', '#e0e0e0', false],
    ['a grey and a saturated colour', '#808080', '#ff0000', false],
  ];
  for (const [what, a, b, clash] of cases) {
    assert.equal(coloursClash(a, b), clash, what);
    assert.equal(coloursClash(b, a), clash, `${what}, swapped`);
  }
});

// Small teams that show one rule each.
const team = (id, c1, c2, away, gem) => ({ id, name: id.toUpperCase(), c1, c2, away, ...(gem && { gem }) });
const red = team('red', '#d01010', '#ffffff', '#101010');
const scarlet = team('scarlet', '#e01818', '#202020', '#2060e0', '#30d030');
const ruby = team('ruby', '#c81414', '#f0f0f0', '#d01010', '#ff2020');
const blue = team('blue', '#1030d0', '#eeeeee', '#ffff00', '#40a0ff');
const ordinary = { id: 'sky' };
const pick = (side) => [side.c1, side.c2, side.gem, side.name];

test('ordinary world: home colours, gem falls back to c1', () => {
  const [a, b] = matchColours({ world: 'sky', teams: [red, blue] }, ordinary);
  assert.deepEqual(pick(a), ['#d01010', '#ffffff', '#d01010', 'RED']);
  assert.deepEqual(pick(b), ['#1030d0', '#eeeeee', '#40a0ff', 'BLUE']);
  assert.equal(a.def, red);
  assert.equal(b.def, blue);
  assert.equal(a.finish, undefined);
});

test('the away rule changes side 1 only', () => {
  const cases = [
    // same team: away colour, and the Artifact follows it (its own gem is side 0's)
    ['same team', red, red, ['#101010', '#ffffff', '#101010', 'RED']],
    ['same team with a gem', blue, blue, ['#ffff00', '#eeeeee', '#ffff00', 'BLUE']],
    // clashing home colours, the team's gem does not clash with side 0's: it keeps it
    ['clash, distinct gem', red, scarlet, ['#2060e0', '#202020', '#30d030', 'SCARLET']],
    // away colour clashes too: second colour; the gem clashes: the new c1
    ['clash, away clashes too', red, ruby, ['#f0f0f0', '#f0f0f0', '#f0f0f0', 'RUBY']],
  ];
  for (const [what, t0, t1, side1] of cases) {
    const [a, b] = matchColours({ world: 'sky', teams: [t0, t1] }, ordinary);
    assert.deepEqual(pick(a), [t0.c1, t0.c2, t0.gem ?? t0.c1, t0.name], `${what}: side 0`);
    assert.deepEqual(pick(b), side1, what);
    assert.equal(b.def, t1, what);
  }
  // Records of the same team that arrive as copies (from a peer) still count as one team.
  const [, b] = matchColours({ world: 'sky', teams: [red, { ...red }] }, ordinary);
  assert.equal(b.c1, red.away);
});

test('kits override the home colour and the Artifact in their world', () => {
  const ravens = teamTable[0];
  const kitted = teamTable.filter((t) => t.kits);
  for (const t of kitted) {
    for (const [world, kit] of Object.entries(t.kits)) {
      const foe = teamTable.find((f) => f.id !== t.id && !coloursClash(f.c1, kit.c1));
      const [a] = matchColours({ world, teams: [t, foe] }, { finish: 'snow' });
      assert.equal(a.c1, kit.c1, `${t.id} in ${world}`);
      assert.equal(a.c2, t.c2);
      assert.equal(a.gem, kit.gem ?? t.gem ?? kit.c1, `${t.id} gem in ${world}`);
      assert.equal(a.finish, 'snow');
    }
  }
  // A kit for one world leaves the others alone.
  const [a] = matchColours({ world: 'white', teams: [ravens, teamTable[1]] }, {});
  assert.equal(a.c1, ravens.c1);
  // A kit colour can cause the clash: side 1 then changes as usual.
  const snowy = { ...red, id: 'snowy', kits: { white: { c1: '#1030d0', wear: 'blue' } } };
  const [, b] = matchColours({ world: 'white', teams: [snowy, blue] }, {});
  assert.equal(b.c1, blue.away);
});

test('all-star worlds play Team Alpha against Team Beta', () => {
  for (const teams of [[red, blue], [red, red]]) {
    const [a, b] = matchColours({ world: 'isles', teams }, { allstar: 1, finish: 'scale' });
    assert.deepEqual(pick(a), ['#1f6fe0', '#c9d6ea', '#3f8dff', 'Team Alpha']);
    assert.deepEqual(pick(b), ['#d8231c', '#f0c9c0', '#ff3a30', 'Team Beta']);
    assert.equal(a.def, teams[0]);
    assert.equal(b.def, teams[1]);
    assert.equal(b.finish, 'scale');
  }
});

test('red-armour worlds dress both sides in red, no away rule', () => {
  const [a, b] = matchColours({ world: 'training', teams: [blue, blue] }, { redArmour: 1, finish: 'body' });
  assert.deepEqual(pick(a), ['#e0241c', '#2a2d34', '#40a0ff', 'BLUE']);
  assert.deepEqual(pick(b), ['#c21a14', '#f4f4f4', '#40a0ff', 'BLUE']);
  const [, c] = matchColours({ world: 'training', teams: [blue, red] }, { redArmour: 1 });
  assert.equal(c.gem, red.c1, 'without a gem the Artifact takes the team colour');
  assert.equal(a.finish, 'body');
});

test('missing sides play the table defaults', () => {
  const [a, b] = matchColours({ world: 'sky' });
  assert.equal(a.def, teamTable[0]);
  assert.equal(b.def, teamTable[1]);
});
