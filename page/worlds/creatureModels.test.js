import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Sphere, Vector3 } from 'three';
import { creatureModel } from './creatureModels.js';
import { creatureTable } from './creatureTable.js';
import { unitCone, unitSphere } from '../base/unitGeometries.js';
import { allFinite } from './meshChecks.js';

const meshesOf = (model) => {
  const out = [];
  model.root.traverse((o) => o.isMesh && out.push(o));
  return out;
};

test('quadrupeds: legs, jaw, teeth, sabres, tusks and eyes as their table says', () => {
  const cases = [
    // kind, teeth, sabres, tusks, jaw
    ['bear', 10, 0, 0, true],
    ['wolf', 10, 0, 0, true],
    ['tiger', 0, 2, 0, true],
    ['mammoth', 0, 0, 2, false],
  ];
  for (const [kind, teeth, sabres, tusks, hasJaw] of cases) {
    const T = creatureTable[kind];
    const m = creatureModel(kind, true); // a mesh per part
    const all = meshesOf(m);
    assert.ok(all.every((o) => allFinite(o.geometry)), kind);
    assert.equal(all.filter((o) => o.geometry === unitCone).length, teeth, `${kind} teeth`);
    const bone = all.filter((o) => o.geometry !== unitCone && o.material.clearcoat === 0.6);
    assert.equal(bone.length, sabres + tusks, `${kind} bone`);
    if (tusks) assert.deepEqual(bone.map((o) => o.scale.x).sort(), [-1, 1]);
    assert.equal(!!m.jaw, hasJaw, `${kind} jaw`);
    if (hasJaw) {
      assert.deepEqual(m.jaw.position.toArray(), T.jawAt);
      assert.equal(m.jaw.rotation.x, T.gape);
    }
    assert.equal(m.frozenScale, T.frozenScale);
    assert.equal(m.liveScale, T.liveScale);

    assert.equal(m.legs.length, 4);
    for (const { pivot, phase, front } of m.legs) {
      const [hx, hy, hz] = front ? T.hips.front : T.hips.back;
      assert.equal(Math.abs(pivot.position.x), hx);
      assert.deepEqual([pivot.position.y, pivot.position.z], [hy, hz]);
      const left = pivot.position.x > 0;
      assert.equal(phase, (front ? 0 : Math.PI) + (left ? Math.PI / 2 : 0));
      assert.equal(pivot.children[0].scale.x, left ? -1 : 1, 'left legs mirrored');
      assert.equal(pivot.parent, m.pose);
    }

    const eyes = all.filter((o) => o.geometry === unitSphere);
    assert.equal(eyes.length, 2);
    const left = eyes.find((o) => o.position.x > 0);
    const right = eyes.find((o) => o.position.x < 0);
    const r = 1.5 * T.eye.r;
    if (T.eye.one) {
      assert.equal(left.material.color.getHex(), 0x1c1418);
      assert.ok(Math.abs(left.scale.x - 1.4 * r) < 1e-12);
    } else assert.equal(left.material, right.material);
    assert.equal(right.scale.x, r);
    assert.equal(right.material.emissive.getHex(), 0x4f9dff);
  }
});

test('geometry is shared per kind, materials are per model; wake lights only its own eyes', () => {
  const a = creatureModel('wolf');
  const b = creatureModel('wolf');
  const ma = meshesOf(a);
  const mb = meshesOf(b);
  assert.equal(ma[0].geometry, mb[0].geometry);
  assert.notEqual(ma[0].material, mb[0].material);
  assert.notEqual(ma[0].skeleton, mb[0].skeleton);
  a.wake();
  const eye = (m) => meshesOf(m).find((o) => o.name === 'eye').material;
  assert.equal(eye(a).color.getHex(), 0xff2018);
  assert.equal(eye(a).emissive.getHex(), 0xff1a10);
  assert.equal(eye(a).emissiveIntensity, 5);
  assert.equal(eye(b).color.getHex(), 0x9fd0ff);
  // The blind eye stays dark.
  assert.equal(meshesOf(a).find((o) => o.name === 'blind').material.color.getHex(), 0x1c1418);
  assert.equal(creatureModel('yeti'), null);
  // The fur goes through the surface builder when one is given.
  const calls = [];
  creatureModel('tiger', false, (m, name, scale, options) => calls.push([m.type, name, scale, options]));
  assert.deepEqual(calls, [['MeshPhysicalMaterial', 'freshsnow', 0.06, { min: 0.03, tint: 0.75, gain: 1.05, norm: 0.8 }]]);
});

test('animate swings legs, bobs and rolls the pose; a frozen bear rears, a frozen wolf only glows', () => {
  for (const kind of ['bear', 'wolf']) {
    const T = creatureTable[kind];
    const m = creatureModel(kind);
    const amp = T.gait > 3 ? 0.75 : 0.5;
    for (const t of [0, 0.37, 2.5]) {
      m.animate(t, 10);
      for (const leg of m.legs) assert.ok(Math.abs(leg.pivot.rotation.x - Math.sin(t * T.gait + leg.phase) * amp) < 1e-12);
      assert.ok(Math.abs(m.pose.position.y - Math.abs(Math.sin(t * T.gait)) * 0.03) < 1e-12);
      assert.ok(Math.abs(m.pose.rotation.z - Math.sin(0.5 * t * T.gait) * 0.02) < 1e-12);
    }
  }
  const bear = creatureModel('bear', true);
  assert.equal(bear.pose.rotation.x, -1.15);
  assert.deepEqual(bear.pose.position.toArray(), [0, 0.55, -0.9]);
  for (const leg of bear.legs) assert.equal(leg.pivot.rotation.x, leg.front ? -0.9 : 1);
  const fur = meshesOf(bear)[0].material;
  assert.equal(fur.emissive.getHex(), 0x9fb4c6);
  assert.equal(fur.emissiveIntensity, 0.5);
  const wolf = creatureModel('wolf', true);
  assert.equal(wolf.pose.rotation.x, 0);
  assert.ok(wolf.legs.every((l) => l.pivot.rotation.x === 0));
  assert.equal(meshesOf(wolf)[0].material.emissive.getHex(), 0x9fb4c6);
  assert.equal(meshesOf(creatureModel('wolf'))[0].material.emissive.getHex(), 0);
});

test('the dragon strings its head and thirty segments along its path, facing forward', () => {
  const coil = (u) => new Vector3(16 * Math.sin(0.4 * u), 12 + 3.2 * (30 - u), 9 * Math.cos(0.4 * u));
  const wave = (u, t) => new Vector3(15 * Math.sin(0.45 * u - 1.9 * t), 7 * Math.sin(0.33 * u - 1.3 * t), -6.72 * u);
  const check = (m, P) => {
    const pieces = m.pose.children;
    assert.equal(pieces.length, 31);
    pieces.forEach((piece, n) => {
      const u = n - 1;
      assert.ok(piece.position.distanceTo(P(u + 1)) < 1e-9, `piece ${u} position`);
      const forward = new Vector3(0, 0, 1).applyQuaternion(piece.quaternion);
      const want = P(u).sub(P(u + 1)).normalize();
      assert.ok(forward.dot(want) > 1 - 1e-9, `piece ${u} heading`);
    });
  };
  const frozen = creatureModel('dragon', true);
  check(frozen, coil);
  frozen.animate(3);
  check(frozen, coil);
  const loose = creatureModel('dragon');
  check(loose, (u) => wave(u, 0));
  loose.animate(1.7);
  check(loose, (u) => wave(u, 1.7));
  assert.deepEqual(loose.legs, []);
  assert.equal(loose.jaw.rotation.x, 0.42);
  assert.equal(loose.pose.children[0].scale.x, 4.2);
  const girth = (w) => 4.2 * (w < 4 ? 0.8 + 0.05 * w : 1 - 0.86 * (Math.max(0, w - 8) / 22) ** 1.6);
  for (const w of [0, 3, 4, 8, 17, 29]) {
    const seg = loose.pose.children[w + 1];
    assert.ok(Math.abs(seg.scale.x - girth(w)) < 1e-12 && seg.scale.z === 7.35);
  }
  assert.equal(meshesOf(frozen).filter((o) => o.geometry === unitCone).length, 12);
  assert.ok(meshesOf(loose).every((o) => allFinite(o.geometry)));
});

// Every part of a live model, posed by its bone, against the skinned mesh
// drawing it: the part's own vertices through the bone's world matrix.
function checkSkin(m, kind, t) {
  m.animate(t);
  m.root.updateMatrixWorld(true);
  const v = new Vector3();
  const want = new Vector3();
  const sphere = new Sphere();
  for (const mesh of meshesOf(m)) {
    const bones = mesh.skeleton.bones;
    const skin = mesh.geometry.attributes.skinIndex;
    const count = mesh.geometry.attributes.position.count;
    sphere.copy(mesh.boundingSphere).applyMatrix4(mesh.matrixWorld);
    let first = -1;
    let bone = -1;
    for (let i = 0; i < count; i++) {
      if (skin.getX(i) !== bone) [first, bone] = [i, skin.getX(i)];
      const part = m.parts.find((p) => p[0] === bones[bone]);
      want.fromBufferAttribute(part[1].attributes.position, i - first).applyMatrix4(bones[bone].matrixWorld);
      mesh.getVertexPosition(i, v).applyMatrix4(mesh.matrixWorld);
      assert.ok(v.distanceTo(want) < 1e-3, `${kind} ${mesh.name} vertex ${i} at t ${t}`);
      assert.ok(sphere.containsPoint(v), `${kind} ${mesh.name} vertex ${i} outside its bounds at t ${t}`);
    }
  }
}

test('a live beast is one skinned mesh per material whose parts follow their joints', () => {
  for (const kind of ['bear', 'wolf', 'tiger', 'mammoth', 'dragon']) {
    const m = creatureModel(kind);
    const meshes = meshesOf(m);
    assert.ok(meshes.every((o) => o.isSkinnedMesh && o.parent === m.root), kind);
    assert.deepEqual(meshes.map((o) => o.name).sort(), kind === 'wolf' ? ['blind', 'bone', 'eye', 'fur'] : ['bone', 'eye', 'fur']);
    assert.deepEqual(meshes.map((o) => o.castShadow), meshes.map((o) => o.name === 'fur' || o.name === 'bone'));
    m.root.position.set(40, -3, 7);
    m.root.rotation.y = Math.PI / 2;
    m.root.scale.setScalar(m.liveScale);
    for (const t of [0, 0.8, 3.1]) checkSkin(m, kind, t);
  }
});

test('a mirrored part keeps its faces turned outward once merged', () => {
  // The left legs and the mammoth's second tusk are drawn through a
  // negative scale; their triangles must wind the way their normals point.
  for (const kind of ['bear', 'mammoth']) {
    const fur = meshesOf(creatureModel(kind))[kind === 'bear' ? 0 : 1].geometry;
    const p = fur.attributes.position;
    const n = fur.attributes.normal;
    const idx = fur.index.array;
    const [a, b, c, e, f, face, mean] = Array.from({ length: 7 }, () => new Vector3());
    let outward = 0;
    for (let t = 0; t < idx.length; t += 3) {
      a.fromBufferAttribute(p, idx[t]);
      b.fromBufferAttribute(p, idx[t + 1]);
      c.fromBufferAttribute(p, idx[t + 2]);
      face.crossVectors(e.subVectors(b, a), f.subVectors(c, a));
      mean.fromBufferAttribute(n, idx[t]).add(f.fromBufferAttribute(n, idx[t + 1])).add(e.fromBufferAttribute(n, idx[t + 2]));
      if (face.dot(mean) > 0) outward++;
    }
    assert.ok(outward > 0.98 * (idx.length / 3), `${kind}: ${outward} of ${idx.length / 3} outward`);
  }
});
