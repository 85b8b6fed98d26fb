// The committed character models as the runtime will see them: parsed with
// three's GLTFLoader, checked for the rig and clip names it looks up, sound
// skin weights, a plausible size, a palette the team dye treats as meant,
// in-place seamless clips, and a stamp that matches the generator.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { Box3 } from 'three';
import { GLTFLoader } from 'three/examples/jsm/loaders/GLTFLoader.js';
import { BONE_NAMES, BONE_PREFIX } from './skeleton.js';
import { bodyParams } from './bodyParams.js';
import { dyeTest } from './dyeTest.js';
import { hexToLinear } from './vertexColours.js';
import { sourceHash } from './sourceHash.js';
import { stampCheck } from './stampCheck.js';
import { buildCharacter } from './buildCharacter.js';
import { MODEL_DIR, KINDS } from './generate.mjs';

const REQUIRED_CLIPS = ['Idle', 'Walk', 'Run', 'Swim', 'Fly', 'Jump@0.483,0.750,1.100'];
const LOOPS = ['Idle', 'Walk', 'Run', 'Swim', 'Fly'];
const RUNTIME_HEIGHT = { man: 1.86, woman: 1.72 };

const parse = (bytes) => new Promise((resolve, reject) => {
  const ab = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  new GLTFLoader().parse(ab, '', resolve, reject);
});
const loaded = Object.fromEntries(KINDS.map((k) => [k, parse(readFileSync(join(MODEL_DIR, k + '.glb')))]));
const meshesOf = (gltf) => { const out = []; gltf.scene.traverse((o) => { if (o.isMesh) out.push(o); }); return out; };

// the runtime's dye mark: undyed where over half the weight is on the neck or head
function headShare(mesh, v) {
  const j = mesh.geometry.attributes.skinIndex, w = mesh.geometry.attributes.skinWeight;
  let h = 0;
  for (let k = 0; k < 4; k++) if (/Neck|Head/.test(mesh.skeleton.bones[j.getComponent(v, k)].name)) h += w.getComponent(v, k);
  return h;
}

for (const kind of KINDS) {
  describe(`${kind}.glb`, () => {
    test('carries every bone and clip the runtime looks up, with the jump timing in its name', async () => {
      const gltf = await loaded[kind];
      const bones = new Set();
      gltf.scene.traverse((o) => { if (o.isBone) bones.add(o.name); });
      for (const b of BONE_NAMES) assert.ok(bones.has(BONE_PREFIX + b), `bone ${BONE_PREFIX + b}`);
      const names = gltf.animations.map((c) => c.name);
      for (const c of REQUIRED_CLIPS) assert.ok(names.includes(c), `clip ${c}`);
      const jump = names.find((n) => n.split('@')[0] === 'Jump');
      assert.deepEqual(jump.split('@')[1].split(',').map(Number), [0.483, 0.75, 1.1]);
      const jumpClip = gltf.animations.find((c) => c.name === jump);
      assert.ok(jumpClip.duration > 1.1, 'the landing lies inside the jump clip');
    });

    test('has a skinned body and a separate eye mesh, one vertex-coloured standard material each', async () => {
      const meshes = meshesOf(await loaded[kind]);
      assert.ok(meshes.some((m) => /eye/i.test(m.name)), 'an eye mesh');
      assert.ok(meshes.length <= 3);
      for (const m of meshes) {
        assert.ok(m.isSkinnedMesh, `${m.name} skinned`);
        assert.equal(m.material.type, 'MeshStandardMaterial');
        assert.ok(m.material.vertexColors && m.geometry.attributes.color, `${m.name} vertex colours`);
      }
    });

    test('every vertex has skin weights summing to one', async () => {
      for (const m of meshesOf(await loaded[kind])) {
        const w = m.geometry.attributes.skinWeight;
        for (let v = 0; v < w.count; v++) {
          const sum = w.getX(v) + w.getY(v) + w.getZ(v) + w.getW(v);
          assert.ok(Math.abs(sum - 1) < 1e-3, `${m.name} vertex ${v} sums to ${sum}`);
        }
      }
    });

    test('stands on the ground at a height the runtime scales only a little', async () => {
      const box = new Box3().setFromObject((await loaded[kind]).scene);
      const h = box.max.y - box.min.y;
      assert.ok(Math.abs(box.min.y) < 0.01, `feet at ${box.min.y}`);
      const k = RUNTIME_HEIGHT[kind] / h;
      assert.ok(k > 0.9 && k < 1.12, `height ${h.toFixed(3)} m needs k = ${k.toFixed(3)}`);
    });

    test('dye falls on clothing only: off the head every colour is plainly skin or plainly cloth', async () => {
      const body = meshesOf(await loaded[kind]).find((m) => !/eye|lash/i.test(m.name));
      const c = body.geometry.attributes.color;
      let cloth = 0, skin = 0, dyeable = 0;
      for (let v = 0; v < c.count; v++) {
        if (headShare(body, v) > 0.5) continue;
        dyeable++;
        const s = dyeTest.skin([c.getX(v), c.getY(v), c.getZ(v)]);
        assert.ok(s > 0.99 || s < 0.01, `vertex ${v} half skin-like (${s.toFixed(2)})`);
        if (s > 0.99) skin++; else cloth++;
      }
      assert.ok(cloth > dyeable * 0.5 && skin > dyeable * 0.05, `cloth ${cloth}, skin ${skin} of ${dyeable}`);
    });

    test('loops close on themselves and no clip travels', async () => {
      for (const clip of (await loaded[kind]).animations) {
        for (const track of clip.tracks) {
          const n = track.values.length / track.times.length;
          const first = track.values.slice(0, n), last = track.values.slice(-n);
          if (LOOPS.includes(clip.name)) {
            // q and -q are the same rotation
            const sign = n === 4 && first.reduce((s, x, i) => s + x * last[i], 0) < 0 ? -1 : 1;
            first.forEach((x, i) => assert.ok(Math.abs(x - sign * last[i]) < 1e-4, `${clip.name} ${track.name} seam`));
          }
          if (track.name.endsWith('Hips.position')) {
            for (let i = 0; i < track.values.length; i += 3) {
              assert.ok(Math.abs(track.values[i]) < 0.05 && Math.abs(track.values[i + 2]) < 0.06, `${clip.name} hips leave the spot`);
            }
          }
        }
      }
    });
  });
}

describe('palette', () => {
  test('skin reads as skin to the runtime, clothing as neither skin nor near-white', () => {
    for (const kind of KINDS) {
      const col = bodyParams[kind].colors;
      assert.ok(dyeTest.skin(hexToLinear(col.skin)) > 0.99, `${kind} skin`);
      for (const z of ['shirt', 'trim', 'pants', 'belt', 'shoe']) {
        const c = hexToLinear(col[z]);
        assert.equal(dyeTest.skin(c), 0, `${kind} ${z} is skin-like`);
        assert.equal(dyeTest.pale(c), 0, `${kind} ${z} is near white`);
        assert.ok(dyeTest.luma(c) > 0.01, `${kind} ${z} too dark to carry shading into the dye`);
      }
    }
  });
});

describe('stamp', () => {
  test('matches the generator sources and the committed files, which stay under 1 MB together', () => {
    const stamp = JSON.parse(readFileSync(join(MODEL_DIR, 'stamp.json'), 'utf8'));
    assert.equal(stamp.hash, sourceHash(), 'models are stale: run node tools/characters/generate.mjs');
    let total = 0;
    for (const kind of KINDS) {
      const bytes = readFileSync(join(MODEL_DIR, kind + '.glb')).byteLength;
      assert.equal(stamp.models[kind].bytes, bytes);
      total += bytes;
    }
    assert.ok(total < 1 << 20, `${total} bytes`);
  });

  test('the source hash follows content and names, not tests or tools around it', () => {
    const dir = mkdtempSync(join(tmpdir(), 'chars-'));
    try {
      writeFileSync(join(dir, 'a.js'), 'export const a = 1;\n');
      const h0 = sourceHash(dir);
      writeFileSync(join(dir, 'a.test.js'), 'test');
      writeFileSync(join(dir, 'validate.mjs'), 'tool');
      writeFileSync(join(dir, 'notes.txt'), 'notes');
      assert.equal(sourceHash(dir), h0);
      writeFileSync(join(dir, 'a.js'), 'export const a = 2;\n');
      assert.notEqual(sourceHash(dir), h0);
      rmSync(join(dir, 'a.js'));
      writeFileSync(join(dir, 'b.js'), 'export const a = 1;\n');
      assert.notEqual(sourceHash(dir), h0, 'a rename is a change');
    } finally {
      rmSync(dir, { recursive: true });
    }
  });

  test('stampCheck names what makes the models stale', () => {
    const dir = mkdtempSync(join(tmpdir(), 'chars-'));
    try {
      const cases = [
        [{}, 'man.glb is missing'],
        [{ 'man.glb': 'x', 'woman.glb': 'x' }, 'no readable stamp.json'],
        [{ 'man.glb': 'x', 'woman.glb': 'x', 'stamp.json': '{"hash":"old"}' }, 'the generator changed'],
        [{ 'man.glb': 'x', 'woman.glb': 'x', 'stamp.json': '{"hash":"h"}' }, null],
      ];
      for (const [files, want] of cases) {
        for (const f of ['man.glb', 'woman.glb', 'stamp.json']) rmSync(join(dir, f), { force: true });
        for (const [f, text] of Object.entries(files)) writeFileSync(join(dir, f), text);
        assert.equal(stampCheck(dir, KINDS, 'h'), want);
      }
    } finally {
      rmSync(dir, { recursive: true });
    }
  });
});

test('the same sources build the same bytes', async () => {
  // a coarse grid keeps this quick; the pipeline is the same
  const coarse = { cell: 0.014, tris: 1500 };
  const a = await buildCharacter('woman', coarse), b = await buildCharacter('woman', coarse);
  assert.ok(Buffer.from(a.glb).equals(Buffer.from(b.glb)));
});
