import { Mesh } from 'three';
import { atan2, cos } from '../base/detMath.js';
import { unitBox, unitCone, unitCylinder } from '../base/unitGeometries.js';

// Scene nodes of chunks, made from the shared unit geometries. Every mesh
// has its origin at (x, top − thick/2, z) so that shaking and regrowing can
// move it by the chunk's own numbers.

function place(mesh, c, shadow) {
  mesh.position.set(c.x, c.top - c.thick / 2, c.z);
  mesh.castShadow = !!shadow;
  mesh.receiveShadow = true;
  return mesh;
}

const tiltOf = (c) => -atan2(c.dy, 2 * c.hz);

// Yaw first, then a tilt about the box's own x axis so the top face follows
// the ramp; the length is stretched so its footprint stays 2·hz long. The
// thickness is measured square to the tilted face, so it is thick·cos(tilt):
// then the face passes through `top` over the centre and the slab is `thick`
// deep vertically, exactly the solid the queries see. (At full `thick` a
// tilted face would float thick/2·(1/cos − 1) above the surface.)
export function boxMesh(c, material, shadow) {
  const mesh = new Mesh(unitBox, material);
  const k = cos(tiltOf(c));
  mesh.rotation.order = 'YXZ';
  restRotation(mesh, c);
  mesh.scale.set(2 * c.hx, c.thick * k, (2 * c.hz) / k);
  return place(mesh, c, shadow);
}

// The turn a piece's mesh stands at, to put it back after a fall: a box's
// yaw and tilt; cylinders and builder-made meshes stand unturned.
export function restRotation(mesh, c) {
  if (c.type === 'box') mesh.rotation.set(tiltOf(c), c.yaw, 0);
  else mesh.rotation.set(0, 0, 0);
}

export function cylMesh(c, material, shadow) {
  const mesh = new Mesh(unitCylinder, material);
  mesh.scale.set(c.r, c.thick, c.r);
  return place(mesh, c, shadow);
}

export const geoMesh = (c, geometry, material, shadow) => place(new Mesh(geometry, material), c, shadow);

// A cone of radius .96·r and height `under`, apex down, hanging from the
// cylinder's underside. It is a child of the cylinder so it shakes and
// regrows with it; its local numbers undo the parent's scale.
export function underCone(cyl, c, under, material, shadow) {
  const t = c.thick > 0 ? c.thick : 1e-6;
  const cone = new Mesh(unitCone, material);
  cone.rotation.x = Math.PI;
  cone.scale.set(0.96, under / t, 0.96);
  cone.position.y = -0.5 - under / t / 2;
  cone.castShadow = !!shadow;
  cone.receiveShadow = true;
  cyl.add(cone);
  return cone;
}
