import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Scene } from 'three';
import { mechTable } from '../match/tables/mechTable.js';
import { fixtureActor, fixtureMatch } from './fixtureMatch.js';

// Each kind of board, mount, mech and pet, ridden by two actors in
// different colours: [name, world fields, actor look, the actor's node,
// whether it wears its actor's colours (pets have their own)].
const kinds = [
  ['hoverboard', { mode: 'board' }, {}, (a) => a.veh, true],
  ['mechanical dragon', { mode: 'dragon' }, {}, (a) => a.dragon, true],
  ['pod', { mode: 'dragon', craft: 'pod' }, {}, (a) => a.dragon, true],
  ['mech', {}, {}, (a) => a.mechM, true],
  ['falcon', {}, { companion: 'c_falcon' }, (a) => a.pet, false],
  ['tiger', {}, { companion: 'c_tiger' }, (a) => a.pet, false],
];

function rider(m, look, colour) {
  const a = fixtureActor(m, { look: { ...look, c1: colour, c2: '#f0d040' } });
  a.setMech(null);
  return a;
}

// The model's own meshes: a mount carries its rider's avatar, which is not
// the mount's.
function meshesOf(node, a) {
  const out = [];
  (function walk(o) {
    if (o === a.body) return;
    if (o.isMesh) out.push(o);
    for (const c of o.children) walk(c);
  })(node);
  return out;
}

// What the renderer would give a model when it first draws it: a bone
// texture per skeleton. Returns a counter of what is freed.
function drawn(node, a) {
  const freed = { geometries: 0, textures: 0, instances: 0, expected: 0 };
  const skeletons = new Set();
  for (const o of meshesOf(node, a)) {
    o.geometry.addEventListener('dispose', () => freed.geometries++);
    if (o.isSkinnedMesh) skeletons.add(o.skeleton);
    if (o.isInstancedMesh) {
      freed.expected++;
      o.addEventListener('dispose', () => freed.instances++);
    }
  }
  for (const s of skeletons) {
    s.computeBoneTexture();
    s.boneTexture.addEventListener('dispose', () => freed.textures++);
  }
  freed.skeletons = skeletons.size;
  return freed;
}

test('boards, mounts, mechs and pets share their geometry; an actor that goes frees only what is its own', () => {
  for (const [name, world, look, nodeOf, coloured] of kinds) {
    const m = fixtureMatch((w) => Object.assign(w, world));
    m.scene = new Scene();
    const a = rider(m, look, '#c03030');
    const b = rider(m, look, '#3060c0');
    if (name === 'mech') for (const r of [a, b]) r.setMech(mechTable[0]);
    const [na, nb] = [nodeOf(a), nodeOf(b)];
    assert.ok(na && nb && na !== nb, name);
    const [ma, mb] = [meshesOf(na, a), meshesOf(nb, b)];
    assert.deepEqual(ma.map((o) => o.geometry), mb.map((o) => o.geometry), `${name}: one geometry for both`);
    assert.equal(ma.some((o, i) => o.material !== mb[i].material), coloured, `${name}: colours`);
    const freed = drawn(na, a);
    const kept = drawn(nb, b);
    a.dispose();
    assert.equal(freed.geometries, 0, `${name}: the shared geometry stays`);
    assert.equal(freed.textures, freed.skeletons, `${name}: its bone textures go`);
    assert.equal(freed.instances, freed.expected, `${name}: its instance buffers go`);
    assert.deepEqual([kept.geometries, kept.textures, kept.instances], [0, 0, 0], `${name}: the other rider keeps all`);
    b.dispose();
    assert.equal(kept.textures, kept.skeletons, name);
  }
});

test('a mech swapped for another frees the first one\'s skeleton', () => {
  const m = fixtureMatch();
  m.scene = new Scene();
  const a = rider(m, {}, '#c03030');
  a.setMech(mechTable[0]);
  const freed = drawn(a.mechM, a);
  a.setMech(mechTable[1]);
  assert.ok(freed.skeletons === 1 && freed.textures === 1 && freed.geometries === 0);
});
