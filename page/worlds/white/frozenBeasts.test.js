import { test } from 'node:test';
import assert from 'node:assert/strict';
import { BufferAttribute, BufferGeometry, Color, Group, Matrix4 } from 'three';
import { creatureTable } from '../creatureTable.js';
import { meshField } from '../meshField.js';
import { volume } from '../meshChecks.js';
import { unitCone, unitSphere } from '../../base/unitGeometries.js';
import { FrozenBeasts, bakePiece } from './frozenBeasts.js';

const asGeometry = (a) => {
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(a.position, 3));
  g.setIndex(new BufferAttribute(a.index, 1));
  return g;
};

test('a baked piece is moved into place and stays outward even when mirrored', () => {
  const ball = meshField((x, y, z) => Math.hypot(x, y, z) - 1, [-1.3, -1.3, -1.3], [1.3, 1.3, 1.3], 0.2);
  const v0 = volume(ball);
  const col = new Color(0.2, 0.4, 0.6);
  for (const [name, m] of [
    ['plain', new Matrix4().makeTranslation(5, 0, 0)],
    ['mirrored', new Matrix4().makeScale(-1, 1, 1)],
    ['stretched and mirrored', new Matrix4().makeScale(-2, 1, 7.35)],
  ]) {
    const a = bakePiece(ball, m, col);
    const det = Math.abs(m.determinant());
    assert.ok(Math.abs(volume(asGeometry(a)) - det * v0) < 1e-3 * det * v0, name);
    for (let i = 0; i < a.normal.length; i += 3) {
      assert.ok(Math.abs(Math.hypot(a.normal[i], a.normal[i + 1], a.normal[i + 2]) - 1) < 1e-5, name);
    }
    assert.deepEqual([...a.color.slice(0, 3)], [col.r, col.g, col.b].map(Math.fround));
  }
  const moved = bakePiece(ball, new Matrix4().makeTranslation(5, 0, 0), col).position;
  assert.ok(Math.abs(moved[0] - ball.attributes.position.array[0] - 5) < 1e-6);
  // Geometry without an index bakes as a triangle list.
  const flat = ball.toNonIndexed();
  assert.equal(bakePiece(flat, new Matrix4(), col).index.length, flat.attributes.position.count);
});

test('a frozen kind bakes over several frames into three batches, then shows as instances', () => {
  const root = new Group();
  const fb = new FrozenBeasts(root);
  let frames = 0;
  while (!fb.prepare('wolf', 3000)) frames++;
  assert.ok(frames >= 4, `${frames} frames`); // construction, pieces, then a batch a frame
  assert.ok(fb.ready('wolf') && !fb.ready('bear'));
  assert.equal(fb.prepare('bear', 3000), false, 'one kind at a time is fine; a new one starts');
  const { fur, bone, eye } = fb.batches;
  const ids = fb.kinds.get('wolf');
  const verts = (b, use) => b.mesh.getGeometryRangeAt(ids[use]).vertexCount;
  // The wolf's seeing eye alone glows; its blind eye and ten teeth sit on the bone batch.
  assert.equal(verts(eye, 'eye'), unitSphere.attributes.position.count);
  assert.equal(verts(bone, 'bone'), 10 * unitCone.attributes.position.count + unitSphere.attributes.position.count);
  const coat = new Color(creatureTable.wolf.coat);
  const c = fur.mesh.geometry.attributes.color.array;
  const first = 3 * fur.mesh.getGeometryRangeAt(ids.fur).vertexStart;
  assert.ok(Math.abs(c[first] - coat.r) < 1e-6 && Math.abs(c[first + 2] - coat.b) < 1e-6);

  const at = { x: 100, y: 5, z: -40, side: 1 };
  const inst = fb.add('wolf', at, creatureTable.wolf.frozenScale);
  assert.equal(fur.instances + bone.instances + eye.instances, 3);
  const m = new Matrix4();
  fur.mesh.getMatrixAt(inst.fur, m);
  assert.deepEqual(m.elements.slice(12, 15), [100, 5, -40]);
  assert.ok(Math.abs(m.elements[0] + creatureTable.wolf.frozenScale) < 1e-9, 'turned to face the course');
  fb.remove(inst);
  assert.equal(fur.instances + bone.instances + eye.instances, 0);
  fb.dispose();
  assert.equal(root.children.length, 0);
});
