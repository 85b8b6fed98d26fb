import { Mesh } from 'three';

// Mounts and machines are drawn in a mesh kit once per kind and then shared:
// the kit's meshes of the first copy stay behind as templates (geometry and
// shadow flags), and every copy is new meshes over the same geometries in
// its own materials. Ten riders of one board hold its geometry once, and a
// match that ends leaves nothing of its boards behind. Never dispose these
// geometries; like the unit geometries they outlive every match.

const templates = new Map(); // name → {material key: mesh}

// makeKit() returns the drawn kit; it runs only for the first copy of `name`.
export function kitTemplates(name, makeKit, materials) {
  let t = templates.get(name);
  if (!t) templates.set(name, (t = Object.freeze(makeKit().meshes(materials))));
  return t;
}

// One mesh per key added to `parent`, as {key: mesh}; the material by key,
// else "dark", as the kit's own meshes take them.
export function sharedMeshes(name, makeKit, materials, parent) {
  const out = {};
  for (const [key, t] of Object.entries(kitTemplates(name, makeKit, materials))) {
    const m = new Mesh(t.geometry, materials[key] ?? materials.dark);
    m.castShadow = t.castShadow;
    m.receiveShadow = t.receiveShadow;
    parent.add(m);
    out[key] = m;
  }
  return out;
}
