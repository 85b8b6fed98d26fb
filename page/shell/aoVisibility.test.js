import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  AdditiveBlending, BoxGeometry, BufferGeometry, Group, Line, LineSegments, Mesh, MeshBasicMaterial,
  MeshStandardMaterial, NormalBlending, PerspectiveCamera, Points, PointsMaterial, RawShaderMaterial, Scene,
  ShaderMaterial, Sprite, SpriteMaterial,
} from 'three';
import { LineSegments2 } from 'three/addons/lines/LineSegments2.js';
import { AOPass, hiddenFromAO } from './aoVisibility.js';

const box = new BoxGeometry();
const mesh = (material, userData = {}) => Object.assign(new Mesh(box, material), { userData });

test('which objects the occlusion pass hides', () => {
  const cases = [
    ['solid standard mesh', mesh(new MeshStandardMaterial()), false],
    ['group', new Group(), false],
    ['points', new Points(new BufferGeometry(), new PointsMaterial()), true],
    ['line', new Line(), true],
    ['line segments', new LineSegments(), true],
    ['fat lines', new LineSegments2(), true],
    ['sprite', new Sprite(new SpriteMaterial()), true],
    ['marked noAO', mesh(new MeshStandardMaterial(), { noAO: true }), true],
    ['transparent, no depth write', mesh(new MeshBasicMaterial({ transparent: true, depthWrite: false })), true],
    ['transparent but writes depth', mesh(new MeshStandardMaterial({ transparent: true })), false],
    ['opaque, no depth write', mesh(new MeshStandardMaterial({ depthWrite: false })), false],
    ['additive glow', mesh(new MeshBasicMaterial({ blending: AdditiveBlending })), true],
    ['normal blending', mesh(new MeshBasicMaterial({ blending: NormalBlending })), false],
    ['shader material', mesh(new ShaderMaterial()), true],
    ['raw shader material', mesh(new RawShaderMaterial()), true],
    ['material list, even with a glow in it',
      mesh([new MeshStandardMaterial(), new MeshBasicMaterial({ blending: AdditiveBlending })]), false],
  ];
  for (const [name, object, hidden] of cases) assert.equal(hiddenFromAO(object), hidden, name);
});

test('the pass hides only visible effects while drawing its input and shows exactly those again', () => {
  const scene = new Scene();
  const solid = mesh(new MeshStandardMaterial());
  const glow = mesh(new MeshBasicMaterial({ blending: AdditiveBlending }));
  const hiddenSprite = new Sprite(new SpriteMaterial());
  hiddenSprite.visible = false;
  const nested = new Points(new BufferGeometry(), new PointsMaterial());
  solid.add(nested);
  scene.add(solid, glow, hiddenSprite);
  const pass = new AOPass(scene, new PerspectiveCamera(), 4, 4);
  pass._overrideVisibility();
  assert.deepEqual([solid.visible, glow.visible, hiddenSprite.visible, nested.visible], [true, false, false, false]);
  pass._restoreVisibility();
  assert.deepEqual([solid.visible, glow.visible, hiddenSprite.visible, nested.visible], [true, true, false, true]);
  pass._overrideVisibility();
  pass._restoreVisibility();
  assert.equal(pass._visibilityCache.length, 0);
  pass.dispose();
});
