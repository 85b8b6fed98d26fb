import { Bone, Group, Skeleton } from 'three';
import { makeFigureBar } from './figureDriver.js';
import { figureMaterials, figureScale, figureWidth, paletteOf } from './figureLooks.js';
import { BONES, JOINTS, RIGID, dress, paint, shapeOf } from './figureShapes.js';
import { visualPhase } from './visualPhase.js';

// The figure of boxes drawn while no character model is available: a hip
// pivot 0.9 m up carrying legs with shins, a torso, a head with two eyes and
// arms with forearms, dressed like an avatar in box form. The joints are
// bones and every box is bound rigidly to its joint, so the whole body is
// one skinned mesh per finish (matte, shiny, glowing), coloured per vertex:
// two or three draw calls a figure. The merged shapes are cached per look
// shape; only the colours are made per figure. Wings, which show and hide,
// and weapons are plain meshes on their joints. Its driver eases each joint
// toward a target pose every drawn frame. Purely visual.
// Built here from figureLooks (proportions, colours), figureShapes (the
// boxes), figureWeapons and figureDriver; their exports are published here
// too, so callers import the figure from one place.

export { figureScale, figureWidth, figureWidths } from './figureLooks.js';
export { figureWeaponIds, setFigureWeapon } from './figureWeapons.js';
export { FIGURE_EASE, animateBlockFigure, figureLean, figureTargets, gaitStep } from './figureDriver.js';

export function makeBlockFigure(look = {}) {
  const root = new Group();
  const s = figureScale(look);
  const w = figureWidth(look);
  root.scale.set(s * w, s, s * w);
  const palette = paletteOf(look);
  const mats = figureMaterials();
  const shape = shapeOf(look);
  const j = {};
  for (const [name, [parent, x, y, z]] of Object.entries(JOINTS)) {
    const bone = new Bone();
    bone.name = name;
    bone.position.set(x, y, z);
    (parent === 'root' ? root : j[parent]).add(bone);
    j[name] = bone;
    if (RIGID.has(name)) dress(bone, shape[name], palette, mats);
  }
  root.updateMatrixWorld(true);
  const skeleton = new Skeleton(BONES.map((name) => j[name]));
  const body = [];
  for (const finish of Object.keys(shape.body)) {
    const mesh = paint(shape.body[finish], palette, mats[finish], true);
    // Posed limbs leave the rest pose's bounds; a figure is too small to be
    // worth culling.
    mesh.frustumCulled = false;
    root.add(mesh);
    mesh.bind(skeleton);
    body.push(mesh);
  }
  // Bone matrices for bounds and picking before the first frame is drawn.
  skeleton.update();
  j.pwL.visible = j.pwR.visible = false;
  const bar = makeFigureBar();
  root.add(bar);
  mats.bar = bar.material;
  return {
    root, j, body, skeleton, mats, palette, bar, W: {}, weaponId: null, cur: null, wskins: look.wskins ?? {},
    cape: j.cape, wings: [j.wingL, j.wingR], pw: [j.pwL, j.pwR], pwk: 0,
    t: visualPhase(10),
  };
}

