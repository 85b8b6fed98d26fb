import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { Matrix4, Quaternion, Vector3 } from 'three';
import { fixtureGlb, loadFixture } from './avatarFixture.js';
import { animateAvatar, scrubJump } from './animateAvatar.js';
import { boneInBody } from './attachments.js';
import { buildAvatar } from './buildAvatar.js';
import { characterStore } from './characterStore.js';
import { characterRecord } from './loadCharacters.js';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';

let bare = null; // a man with only Idle, Walk and Run
before(async () => {
  await loadFixture();
  const bytes = await fixtureGlb({ clips: ['Idle', 'Walk', 'Run'] });
  const gltf = await new Promise((ok, no) => new GLTFLoader().parse(bytes.buffer.slice(bytes.byteOffset), '', ok, no));
  bare = characterRecord(gltf, 'man');
});

const still = () => ({
  speed: 0, grounded: true, mode: 'foot', fly: false, wings: false, atk: 0, vy: 0, salute: -1, guard: 0,
  frozen: false, weapon: 'knives', pitch: 0, touch: 0,
});
const run = (av, state, frames = 120, dt = 1 / 60) => {
  for (let i = 0; i < frames; i++) animateAvatar(av, dt, state);
  return av;
};
const weights = (av) => Object.fromEntries(Object.entries(av.act).map(([k, a]) => [k, a.getEffectiveWeight()]));

// A bare avatar: the store's man swapped for the clip-less one while built.
function bareAvatar(look = {}) {
  const saved = characterStore.man;
  characterStore.man = bare;
  try {
    return buildAvatar({ body: 'man', ...look });
  } finally {
    characterStore.man = saved;
  }
}

test('clip weights settle on the state', () => {
  const cases = [
    [{}, { Idle: 1 }],
    [{ speed: 1 }, { Idle: 0.5, Walk: 0.5 }],
    [{ speed: 4.7 }, { Walk: 0.5, Run: 0.5 }],
    [{ speed: 8 }, { Run: 1 }],
    [{ mode: 'swim', speed: 3 }, { Swim: 1 }],
    [{ mode: 'swim' }, { Idle: 0.65, Swim: 0.35 }],
    [{ fly: true, grounded: false, speed: 2 }, { Idle: 0.2, Fly: 0.8 }],
    [{ grounded: false, vy: 3 }, { Jump: 1 }],
    [{ mode: 'board', speed: 20, grounded: false }, { Idle: 1 }],
    [{ mode: 'ride', speed: 9 }, { Idle: 1 }],
  ];
  for (const [change, want] of cases) {
    const got = weights(run(buildAvatar({ body: 'man' }), { ...still(), ...change }));
    for (const k of Object.keys(got)) {
      assert.ok(Math.abs(got[k] - (want[k] ?? 1e-4)) < 1e-3, `${JSON.stringify(change)} ${k} ${got[k]}`);
    }
  }
  // A clip fades in by dt × 9 of the gap per frame, by dt × 16 into a jump.
  const walk = run(buildAvatar({ body: 'man' }), { ...still(), speed: 2 }, 1);
  assert.ok(Math.abs(walk.act.Walk.getEffectiveWeight() - 9 / 60) < 1e-9);
  const jump = run(buildAvatar({ body: 'man' }), { ...still(), grounded: false }, 1);
  assert.ok(Math.abs(jump.act.Jump.getEffectiveWeight() - 16 / 60) < 1e-9);
});

test('the mixer runs at the pace of the state', () => {
  const cases = [
    [{}, 0.8, false],
    [{ speed: 1.5 }, 1.1, false],
    [{ speed: 8 }, 8 / 5.5, false],
    [{ speed: 30 }, 2, false],
    [{ grounded: false }, 0.35, false],
    [{ mode: 'swim', speed: 3 }, 0.95, false],
    [{ mode: 'swim', speed: 9 }, 1.5, false],
    [{ mode: 'swim', speed: 3 }, 0.55, true], // no Swim clip
    [{ fly: true, grounded: false, speed: 12 }, 1, false],
  ];
  for (const [change, want, clipless] of cases) {
    const av = run(clipless ? bareAvatar() : buildAvatar({ body: 'man' }), { ...still(), ...change }, 1);
    assert.ok(Math.abs(av.mixer.timeScale - want) < 1e-9, `${JSON.stringify(change)} ${av.mixer.timeScale}`);
  }
});

test('the jump clip is scrubbed by vertical speed and rests at take-off on the ground', () => {
  const jt = [0.483, 0.75, 1.1];
  const action = { time: 0 };
  const cases = [[9, 0.483], [14, 0.483], [4.5, 0.6165], [0, 0.75], [-6.5, 0.925], [-13, 1.1], [-30, 1.1]];
  for (const [vy, want] of cases) {
    action.time = 0.75;
    for (let i = 0; i < 200; i++) scrubJump(action, jt, true, vy, 1 / 60);
    assert.ok(Math.abs(action.time - want) < 1e-6, `vy ${vy}: ${action.time}`);
  }
  scrubJump(action, jt, false, -20, 1 / 60);
  assert.equal(action.time, 0.483);
  // Through the driver: falling fast, then landing.
  const av = run(buildAvatar({ body: 'man' }), { ...still(), grounded: false, vy: -15 });
  assert.ok(Math.abs(av.act.Jump.time - 1.1) < 1e-6);
  run(av, still(), 1);
  assert.equal(av.act.Jump.time, 0.483);
});

test('a weapon switch shows the new model in the same frame, the shield on the forearm', () => {
  const av = buildAvatar({ body: 'man' });
  run(av, still(), 1);
  assert.ok(av.W.knives.visible);
  animateAvatar(av, 1 / 60, { ...still(), weapon: 'gun' });
  assert.deepEqual(Object.keys(av.W).filter((id) => av.W[id].visible), ['gun']);
  animateAvatar(av, 1 / 60, { ...still(), weapon: 'shield' });
  assert.deepEqual(Object.keys(av.W).filter((id) => av.W[id].visible), ['shield']);
  animateAvatar(av, 1 / 60, { ...still(), weapon: undefined });
  assert.ok(Object.values(av.W).every((w) => !w.visible));
});

test('the wings power-up hides the cosmetic wings and grows in over about a sixth of a second', () => {
  const av = buildAvatar({ body: 'man', extra: 'x_wings', c1: '#30c0a0' });
  run(av, still(), 5);
  assert.ok(av.wings.visible);
  assert.equal(av.pw.visible, false);
  run(av, { ...still(), wings: true }, 10);
  assert.ok(av.pwk > 0.6 && av.pwk < 0.7, `${av.pwk}`); // 1 − 1/e after one time constant
  assert.ok(av.pw.visible);
  assert.equal(av.wings.visible, false);
  assert.ok(Math.abs(av.pw.children[0].scale.x - av.pwk * 0.82) < 1e-9);
  run(av, still(), 120);
  assert.equal(av.pw.visible, false);
  assert.ok(av.wings.visible);
});

test('a frozen character keeps its pose but still shows its weapon and guard', () => {
  const av = run(buildAvatar({ body: 'man', role: 'captain' }), { ...still(), speed: 6, atk: 0.5 }, 30);
  const snap = () => {
    const out = [av.body.rotation.x, av.t, av.cape.rotation.x];
    av.model.traverse((o) => o.isBone && out.push(...o.quaternion.toArray()));
    return out;
  };
  const before = snap();
  run(av, { ...still(), frozen: true, speed: 6, weapon: 'gun', guard: 2 }, 30);
  assert.deepEqual(snap(), before);
  assert.ok(av.W.gun.visible && av.bar.visible);
  assert.equal(av.bar.scale.x, 1.25);
});

const _p = new Vector3();
const _q = new Quaternion();
// A gear vertex weighted to `bone`, in that bone's own frame: constant
// while the gear rides the bone rigidly.
function inBone(av, bone) {
  av.body.updateMatrixWorld(true);
  const gear = [];
  av.model.traverse((o) => {
    if (o.isSkinnedMesh && o.name.startsWith('gear-')) gear.push(o);
  });
  for (const g of gear) {
    const bi = g.skeleton.bones.indexOf(bone);
    const idx = g.geometry.getAttribute('skinIndex');
    for (let i = 0; i < idx.count; i++) {
      if (idx.getX(i) !== bi) continue;
      const v = g.getVertexPosition(i, new Vector3()).applyMatrix4(g.matrixWorld);
      return v.applyMatrix4(new Matrix4().copy(bone.matrixWorld).invert());
    }
  }
  throw new Error('no gear on ' + bone.name);
}

test('attachments follow their bones: the hand mount in place, gear riding its bone rigidly', () => {
  const av = buildAvatar({ body: 'man', role: 'captain' });
  run(av, { ...still(), speed: 5 }, 20);
  const hand = av.follow.find((a) => a.node === av.hand);
  // The mount is the palm: a hand's breadth past the wrist, along the forearm.
  const palm = () => {
    const elbow = new Vector3();
    boneInBody(av.body, av.bones.foreR, elbow, _q);
    boneInBody(av.body, av.bones.hand, _p, _q);
    return _p.clone().add(_p.clone().sub(elbow).setLength(0.075));
  };
  assert.ok(hand.node.position.distanceTo(palm()) < 1e-6);
  // The captain's circlet is on the head.
  const first = inBone(av, av.bones.head);
  run(av, { ...still(), grounded: false, vy: -4, salute: 0.3, guard: 2 }, 20);
  assert.ok(hand.node.position.distanceTo(palm()) < 1e-6);
  assert.ok(inBone(av, av.bones.head).distanceTo(first) < 1e-5);
});

// The limb's axis in the body's frame after a frame of `state`.
function limb(av, slot) {
  av.body.updateMatrixWorld(true);
  const bone = av.bones[slot];
  const child = bone.children.find((c) => c.isBone);
  const a = new Vector3();
  const b = new Vector3();
  boneInBody(av.body, bone, a, _q);
  boneInBody(av.body, child, b, _q);
  return b.sub(a).normalize();
}

test('procedural poses point the limbs, later rules winning', () => {
  const cases = [
    [{ guard: 0.35 }, 'foreL', [0.8, 0.4, -0.45]],
    [{ guard: 2 }, 'foreR', [-0.8, 0.4, -0.45]],
    [{ guard: 2, touch: -1 }, 'armL', [-0.3, -0.25, -0.9]], // guard over touch
    [{ touch: 1 }, 'armR', [0.95, 0.02, -0.2]],
    [{ mode: 'board' }, 'armL', [-0.9, -0.2, -0.3]],
    [{ weapon: 'gun' }, 'foreR', [0, -0.25, -1]],
    [{ weapon: 'bow', atk: 0.5, pitch: 0.4 }, 'armR', [0.14, Math.sin(0.4) - 0.05, -Math.cos(0.4)]],
    [{ salute: 0.2 }, 'foreR', [-0.9, 0.3 + 0.1, -0.3 - 0.25]], // the wave at its top
    [{ atk: 1 }, 'armR', [0.3, 1, -0.5]],
  ];
  for (const [change, slot, dir] of cases) {
    const av = run(buildAvatar({ body: 'man' }), { ...still(), ...change }, 1);
    const got = limb(av, slot);
    const want = new Vector3(...dir).normalize();
    assert.ok(got.angleTo(want) < 0.01, `${JSON.stringify(change)} ${slot}: ${got.toArray()}`);
  }
  // Without the clips, swimming, flying and jumping are posed by hand.
  const swim = run(bareAvatar(), { ...still(), mode: 'swim', speed: 4 }, 60);
  assert.ok(Math.abs(swim.body.rotation.x + 1.15) < 0.01, 'a swimmer lies flat');
  const fly = run(bareAvatar(), { ...still(), fly: true, grounded: false }, 1);
  assert.ok(limb(fly, 'foreL').angleTo(new Vector3(-0.32, -1, -0.12).normalize()) < 0.01);
  const air = run(bareAvatar(), { ...still(), grounded: false, vy: 0 }, 1);
  assert.ok(limb(air, 'legL').angleTo(new Vector3(-0.08, -1, 0.175).normalize()) < 0.01);
});

test('the hand pitches with an aimed weapon, the body stands sideways on a board', () => {
  const av = run(buildAvatar({ body: 'man' }), { ...still(), weapon: 'gun', pitch: 0.3 }, 1);
  assert.equal(av.hand.rotation.x, 0.3);
  run(av, { ...still(), pitch: 0.3 }, 1);
  assert.equal(av.hand.rotation.x, 0);
  run(av, { ...still(), mode: 'board' }, 60);
  assert.ok(Math.abs(av.body.rotation.y - 0.9) < 1e-3);
});

test('the block figure is driven when no model is loaded', () => {
  const saved = { ...characterStore };
  try {
    characterStore.man = characterStore.woman = null;
    const av = buildAvatar({ body: 'man' });
    run(av, { ...still(), speed: 5, guard: 2, weapon: 'gun' }, 10);
    assert.ok(av.fig.W.gun?.visible ?? av.fig.weaponId === 'gun');
    assert.ok(av.bar.visible);
    const pose = av.fig.root.children.map((c) => c.rotation.toArray().join());
    run(av, { ...still(), speed: 5, frozen: true }, 10);
    assert.deepEqual(av.fig.root.children.map((c) => c.rotation.toArray().join()), pose);
  } finally {
    Object.assign(characterStore, saved);
  }
});
